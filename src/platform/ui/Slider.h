#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// Chooses a value along a horizontal track, by dragging, by a click on the track, or by the wheel.
class Slider : public Control {
public:
    explicit Slider(const QRectF& frame = {0, 0, 118, 23});

    double value() const { return value_; }
    /// Sends no event.
    void setValue(double value);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void setRange(double minimum, double maximum);

    /// Pictures for the plain look's thumb, and for the track before and after it.
    void setThumbImage(image::Image normal, image::Image highlighted = {});
    void setTrackImages(image::Image before, image::Image after);
    QRectF thumbRect() const;

    bool pointInside(QPointF point) const override;
    bool allowsGesture(const GestureRecognizer& recognizer) const override;
    bool scrollWheel(QPointF distance) override;

protected:
    void draw(QPainter& painter, const QRectF& bounds) override;
    void beginTracking(const Touch& touch) override;
    void continueTracking(const Touch& touch) override;

private:
    void moveTo(double value);

    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 1;
    double grip_ = 0;
    image::Image thumb_;
    image::Image highlightedThumb_;
    image::Image trackBefore_;
    image::Image trackAfter_;
};

}  // namespace ui
