#include "controls/RVSwitch.h"

#include "platform/base/Clock.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/ImageView.h"

namespace {

constexpr QSizeF kTrack{79, 30};
constexpr double kKnob = 30;
constexpr double kTravel = kTrack.width() - kKnob;
constexpr double kLongestTap = 0.3;
constexpr double kWidestTap = 20;

}  // namespace

RVSwitch::RVSwitch(const QRectF& frame) : Control(frame) {
    setExclusiveTouch(true);
    const auto onImage = image::Image::named("ToggelBgOn.png");
    const auto holder = add<ui::View>(bounds());
    holder->setMask(onImage);
    track_ = holder->add<ui::View>(bounds());
    const double top = (height() - kTrack.height()) / 2;
    track_->add<ui::ImageView>(QRectF({-kTravel, top}, kTrack), onImage);
    track_->add<ui::ImageView>(QRectF({0, top}, kTrack), image::Image::named("ToggelBgOff.png"));
    knob_ = add<ui::ImageView>(QRectF(0, 0, kKnob, kKnob), image::Image::named("ToggelHandle.png"));
}

void RVSwitch::slideTo(double travel) {
    travel_ = std::clamp(travel, 0.0, kTravel);
    track_->setOrigin({travel_, 0});
    knob_->setOrigin({travel_, 0});
}

void RVSwitch::setOn(bool on) {
    on_ = on;
    track_->removeAllAnimations();
    knob_->removeAllAnimations();
    slideTo(on ? kTravel : 0);
}

void RVSwitch::setOn(bool on, bool animated) {
    on_ = on;
    ui::animateIf(animated, ui::Timing{}.duration, [&] { slideTo(on ? kTravel : 0); });
    send(kValueChanged);
}

ui::View* RVSwitch::hitTest(QPointF) {
    return isEnabled() && isUserInteractionEnabled() && !isHidden() ? this : nullptr;
}

// A table may take a drag that runs up or down, but not one along the track.
bool RVSwitch::allowsGesture(const ui::GestureRecognizer& recognizer) const {
    const auto* pan = dynamic_cast<const ui::PanGesture*>(&recognizer);
    if (!pan)
        return Control::allowsGesture(recognizer);
    return std::abs(pan->translation(this).y()) > std::abs(pan->translation(this).x());
}

void RVSwitch::touchesBegan(const ui::Touches& touches) {
    touchTime_ = base::now();
    touchStart_ = touches.front()->location(this);
    travelAtTouch_ = travel_;
}

void RVSwitch::touchesMoved(const ui::Touches& touches) {
    slideTo(travelAtTouch_ + touches.front()->location(this).x() - touchStart_.x());
}

void RVSwitch::touchesEnded(const ui::Touches& touches) {
    const QPointF moved = touches.front()->location(this) - touchStart_;
    const bool tapped = base::now() - touchTime_ < kLongestTap && std::abs(moved.x()) <= kWidestTap &&
                        std::abs(moved.y()) <= kWidestTap;
    setOn(tapped ? !on_ : travel_ > kTravel / 2, true);
}
