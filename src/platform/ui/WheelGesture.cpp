#include "platform/ui/WheelGesture.h"

#include "platform/ui/Control.h"
#include "platform/ui/Window.h"

namespace ui {
namespace {

constexpr double kPinchPerNotch = 1.1;
constexpr double kRadiansPerNotch = 0.087;
constexpr QPointF kLandingReach{50, 50};
constexpr double kRestTime = 0.3;
/// Each notch is played in steps, as fingers would make it.
constexpr int kSteps = 4;
constexpr int kFirstFinger = -2;
constexpr int kSecondFinger = -3;

}  // namespace

void WheelGesture::pinch(QPointF pointer, double notches) {
    step(pointer, std::pow(kPinchPerNotch, notches), 0);
}

void WheelGesture::turn(QPointF pointer, double notches) {
    step(pointer, 1, notches * kRadiansPerNotch);
}

void WheelGesture::step(QPointF pointer, double factor, double radians) {
    if (!down_) {
        // A button would take the lifting fingers for a tap.
        if (!window_.touches().activeTouches().empty() || dynamic_cast<Control*>(window_.hitTest(pointer)))
            return;
        down_ = true;
        middle_ = pointer;
        reach_ = kLandingReach;
        window_.touches().press(fingers(), pointer);
        for (const auto& touch : window_.touches().activeTouches())
            touch->tapCount = 0;
    }
    for (int i = 0; i < kSteps; ++i) {
        reach_ = rotation(radians / kSteps).map(reach_) * std::pow(factor, 1.0 / kSteps);
        window_.touches().move(fingers());
    }
    rest_.start(kRestTime, [this] { lift(); });
}

void WheelGesture::lift() {
    if (std::exchange(down_, false))
        window_.touches().release(fingers());
}

TouchDispatcher::Fingers WheelGesture::fingers() const {
    return {{kFirstFinger, middle_ - reach_}, {kSecondFinger, middle_ + reach_}};
}

}  // namespace ui
