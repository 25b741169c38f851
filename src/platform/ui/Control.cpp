#include "platform/ui/Control.h"

#include "platform/ui/Gestures.h"

namespace ui {
namespace {

/// A finger may stray this far from a control and still be on it.
constexpr double kStray = 30;

}  // namespace

void Control::on(unsigned events, base::Owner owner, std::function<void()> action) {
    events_.connect(std::move(owner), [events, action = std::move(action)](unsigned sent) {
        if (sent & events)
            action();
    });
}

void Control::send(unsigned events) {
    const auto self = retained(this);
    events_(events);
}

void Control::setFlag(bool& flag, bool value) {
    if (std::exchange(flag, value) != value)
        stateDidChange();
}

void Control::setEnabled(bool enabled) {
    setFlag(enabled_, enabled);
}

void Control::setSelected(bool selected) {
    setFlag(selected_, selected);
}

void Control::setHighlighted(bool highlighted) {
    setFlag(highlighted_, highlighted);
}

View* Control::hitTest(QPointF point) {
    return enabled_ ? View::hitTest(point) : nullptr;
}

bool Control::allowsGesture(const GestureRecognizer& recognizer) const {
    return recognizer.view() == this || !dynamic_cast<const TapGesture*>(&recognizer);
}

void Control::touchesBegan(const Touches& touches) {
    tracking_ = inside_ = true;
    setHighlighted(true);
    beginTracking(*touches.front());
    send(kTouchDown);
}

void Control::touchesMoved(const Touches& touches) {
    if (!tracking_)
        return;
    const QPointF finger = touches.front()->location(this);
    const bool wasInside = inside_;
    inside_ = pointInside(finger) || bounds().adjusted(-kStray, -kStray, kStray, kStray).contains(finger);
    continueTracking(*touches.front());
    if (inside_ == wasInside) {
        send(inside_ ? kTouchDragInside : kTouchDragOutside);
    } else {
        setHighlighted(inside_);
        send(inside_ ? kTouchDragEnter : kTouchDragExit);
    }
}

void Control::touchesEnded(const Touches&) {
    if (!std::exchange(tracking_, false))
        return;
    setHighlighted(false);
    send(!enabled_ ? kTouchCancel : inside_ ? kTouchUpInside : kTouchUpOutside);
}

void Control::touchesCancelled(const Touches&) {
    if (!std::exchange(tracking_, false))
        return;
    setHighlighted(false);
    send(kTouchCancel);
}

}  // namespace ui
