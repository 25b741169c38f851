#include "platform/ui/Keyboard.h"

#include "platform/base/NotificationCenter.h"
#include "platform/image/Palette.h"
#include "platform/ui/Window.h"

namespace ui::keyboard {
namespace {

constexpr double kSlideDuration = 0.25;

class Panel final : public View {
public:
    Panel() {
        setBackgroundColor(palette::kPanel);
        setAutoresizing(kFlexibleWidth | kFlexibleTopMargin);
    }

    void hold(std::initializer_list<std::shared_ptr<View>> views) {
        for (const auto& old : std::vector(subviews())) {
            if (std::ranges::count(views, old) == 0)
                old->removeFromSuperview();
        }
        const QSizeF screen = superview()->size();
        double total = 0;
        setAutoresizesSubviews(false);
        for (const auto& view : views) {
            if (!view)
                continue;
            view->setFrame({0, total, screen.width(), view->height()});
            view->setAutoresizing(kFlexibleWidth);
            addSubview(view);
            total += view->height();
        }
        setFrame({0, screen.height() - total, screen.width(), total});
        setAutoresizesSubviews(true);
        announcedWidth_ = width();
    }

    void announce(const QString& will, const QString& did) {
        const QVariantMap info{{kFrameEndKey, mapTo(nullptr, bounds())}, {kDurationKey, kSlideDuration}};
        // Only the last move of the panel is told as done: a hide or a new show withdraws a "did show" to come.
        base::cancelPerforms(this, kDidShow);
        const auto post = [did, info] { base::notifications().post(did, nullptr, info); };
        if (did == kDidShow)
            base::performAfter(this, kDidShow, kSlideDuration, post);
        else
            base::performAfter({}, kSlideDuration, post);
        base::notifications().post(will, nullptr, info);
    }

private:
    // After a turn of the screen the panel lies somewhere else.
    void layoutSubviews() override {
        if (std::exchange(announcedWidth_, width()) != width() && isUserInteractionEnabled())
            announce(kWillShow, kDidShow);
    }

    double announcedWidth_ = 0;
};

Weak<Panel> current;

}  // namespace

double height() {
    return current ? current->height() : 0;
}

void show(Window& window, std::shared_ptr<View> accessory, std::shared_ptr<View> input) {
    auto panel = current.lock();
    const bool arrives = !panel;
    withoutAnimation([&] {
        if (arrives) {
            current = panel = std::make_shared<Panel>();
            window.overlay().addSubview(panel);
        }
        panel->hold({std::move(accessory), std::move(input)});
    });
    if (arrives) {
        panel->addAnimation("arrive", {{kSlideDuration}, [](Appearance& look, double progress) {
                                           look.center.ry() += look.bounds.height() * (1 - progress);
                                       }});
    }
    panel->announce(kWillShow, kDidShow);
}

void hide() {
    const auto panel = std::exchange(current, nullptr).lock();
    if (!panel)
        return;
    panel->setUserInteractionEnabled(false);
    animate(
        kSlideDuration, [&] { panel->setCenter(panel->center() + QPointF(0, panel->height())); },
        [weak = Weak<View>(panel)](bool) { weak.notify(&View::removeFromSuperview); });
    panel->announce(kWillHide, kDidHide);
}

}  // namespace ui::keyboard
