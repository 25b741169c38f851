#pragma once

#include "platform/ui/Control.h"

/// An on/off switch, 79 x 30 points, that is tapped or dragged. Its only event is kValueChanged. It takes every touch
/// in its superview that no sibling in front of it takes, so a whole row can work it.
class RVSwitch : public ui::Control {
public:
    explicit RVSwitch(const QRectF& frame = {0, 0, 79, 30});

    bool isOn() const { return on_; }
    /// Shows a stored value, without an event.
    void setOn(bool on);
    /// As the user does it: always sends the event.
    void setOn(bool on, bool animated);

    ui::View* hitTest(QPointF point) override;
    bool allowsGesture(const ui::GestureRecognizer& recognizer) const override;
    void touchesBegan(const ui::Touches& touches) override;
    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;
    void touchesCancelled(const ui::Touches&) override { setOn(on_); }

private:
    /// 0 is off.
    void slideTo(double travel);

    bool on_ = false;
    double travel_ = 0;
    std::shared_ptr<ui::View> track_;
    std::shared_ptr<ui::View> knob_;
    double touchTime_ = 0;
    QPointF touchStart_;
    double travelAtTouch_ = 0;
};
