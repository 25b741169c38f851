#pragma once

#include <QPointF>

/// Degrees run clockwise on the screen from the ellipse's right end, so 90 is in front.
QPointF CGPointOnEllipse(QPointF center, double longRadius, double shortRadius, double degree);

namespace home {

/// Above 0 and at most 360.
double normalizedDegree(double degree);

/// Where the wheel lies on the screen.
struct WheelShape {
    QPointF center;
    double longRadius;
    double shortRadius;
    double minimumScale;
    double maximumScale;

    QPointF pointAt(double degree) const { return CGPointOnEllipse(center, longRadius, shortRadius, degree); }
    double scaleAt(double degree) const;
};

/// Four items a quarter turn apart, and how a finger and inertia move them. It knows no view and no timer: whoever
/// shows it calls tick() sixty times a second while it isMoving().
class Wheel {
public:
    static constexpr int kItemCount = 4;
    static constexpr double kTickInterval = 1.0 / 60;

    explicit Wheel(int frontItem);

    double degreeOf(int item) const;
    int nearestToFront() const;
    /// The item that is in front, or is being brought there.
    int current() const { return current_; }
    bool isMoving() const { return motion_ != Motion::None; }

    /// Points are taken from the wheel's centre.
    void touchDown(QPointF point, double time);
    void touchMoved(QPointF point, double time);
    void touchUp(QPointF point, double time);

    /// Turns on by that many degrees in the direction of the last drag, and then to the next item.
    void coast(double degrees);
    void bringToFront(int item);
    /// Puts an item in front at once.
    void stopAt(int item);

    void tick();

private:
    enum class Motion { None, Coasting, Snapping };

    void turn(double degrees);
    int nextToArrive() const;

    /// Of item 0.
    double degree_ = 0;
    int current_ = 0;
    Motion motion_ = Motion::None;
    bool clockwise_ = false;
    double coastLeft_ = 0;
    QPointF segmentStart_;
    double segmentTime_ = 0;
    double lastTurnTime_ = 0;
};

}  // namespace home
