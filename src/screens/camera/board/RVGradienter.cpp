#include "screens/camera/board/RVGradienter.h"

#include "screens/camera/board/Decor.h"

#include <numbers>

namespace {

constexpr double kSamplingInterval = 0.1;
constexpr double kSmallestTurn = std::numbers::pi / 180;
constexpr ui::Timing kSettling{.duration = 0.5, .curve = ui::Curve::EaseOut};

}  // namespace

RVGradienter::RVGradienter(const QRectF& frame) : View(frame) {
    setUserInteractionEnabled(false);
    setHidden(true);
    camera::addPicture(*this, "gradienterAxis.png", bounds().center());
    axis_ = camera::addPicture(*this, "gradienterBG.png", bounds().center());
}

void RVGradienter::setWorking(bool working) {
    if (working == !isHidden())
        return;
    setHidden(!working);
    if (working)
        RVAccelerometerManager::instance().addDelegate(this, kSamplingInterval);
    else
        RVAccelerometerManager::instance().removeDelegate(this);
}

void RVGradienter::rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) {
    const double angle = std::atan2(acceleration.y, acceleration.x) + std::numbers::pi;
    if (std::abs(std::remainder(angle - curAngle_, 2 * std::numbers::pi)) < kSmallestTurn)
        return;
    curAngle_ = angle;
    ui::animate(kSettling, [this] { axis_->setTransform(ui::rotation(-curAngle_)); });
}
