#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/TouchDispatcher.h"

namespace ui {

class Window;

/// Plays two fingers for the mouse wheel: they land on either side of the pointer, spread or turn with each notch,
/// and lift when the wheel has rested.
class WheelGesture {
public:
    explicit WheelGesture(Window& window) : window_(window) {}

    /// The pointer is in the window.
    void pinch(QPointF pointer, double notches);
    void turn(QPointF pointer, double notches);
    void lift();

private:
    void step(QPointF pointer, double factor, double radians);
    TouchDispatcher::Fingers fingers() const;

    Window& window_;
    bool down_ = false;
    QPointF middle_;
    QPointF reach_;
    base::Timer rest_;
};

}  // namespace ui
