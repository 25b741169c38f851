#include "screens/camera/session/RVFrontFlash.h"

#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace {

constexpr QColor kWarmWhite{253, 252, 237};
constexpr double kFadeDuration = 0.5;

}  // namespace

void RVFrontFlash::flash(double seconds) {
    static RVFrontFlash instance;
    instance.start(seconds);
}

void RVFrontFlash::start(double seconds) {
    ui::Window* window = ui::Application::instance().keyWindow();
    if (!window)
        return;
    if (!originalScreenBrightness_)
        originalScreenBrightness_ = device::brightness();
    device::setBrightness(1);

    flashView_.notify(&ui::View::removeFromSuperview);
    flashView_ = window->add<ui::View>(window->bounds());
    flashView_->setBackgroundColor(kWarmWhite);
    timer_.start(seconds, [this] { fadeOut(); });
}

void RVFrontFlash::fadeOut() {
    ui::animate(kFadeDuration, [this] { flashView_.notify(&ui::View::setAlpha, 0.0); });
    timer_.start(kFadeDuration, [this] {
        flashView_.notify(&ui::View::removeFromSuperview);
        device::setBrightness(*std::exchange(originalScreenBrightness_, std::nullopt));
    });
}
