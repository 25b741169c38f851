#pragma once

#include "screens/camera/modes/tiltshift/SharpZone.h"

#include <QLineF>
#include <QSizeF>

namespace camera {

/// A circle or a straight strip on the preview. One finger moves it; two also resize it, and turn the strip.
class FreeShape {
public:
    /// A circle or a rectangle, in the middle and at its usual size.
    explicit FreeShape(TiltShiftShape shape);

    bool isCircle() const { return isCircle_; }
    QPointF center() const { return center_; }
    /// Clockwise, in radians.
    double rotation() const { return rotation_; }
    /// Of the pictures that show it, which cover the preview wherever it lies.
    QSizeF maskSize() const;

    /// A circle stays inside the preview as a whole, a strip with its middle.
    void moveBy(QPointF distance);
    /// The line runs from one finger to the other. Nothing happens until they have clearly spread, closed or turned.
    void beginPinch(const QLineF& fingers);
    void pinch(const QLineF& fingers);

    SharpZone zone() const;

private:
    /// For a strip, its whole thickness.
    double radius() const;

    bool isCircle_;
    QPointF center_;
    double scale_;
    double rotation_ = 0;

    bool isInDeadZone_ = false;
    QLineF lastFingers_;
    QPointF lastCenter_;
};

}  // namespace camera
