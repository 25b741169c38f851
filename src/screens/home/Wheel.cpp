#include "screens/home/Wheel.h"

#include "common/Geometry.h"

#include <QtMath>

#include <algorithm>

QPointF CGPointOnEllipse(QPointF center, double longRadius, double shortRadius, double degree) {
    const double angle = qDegreesToRadians(degree);
    return center + QPointF(longRadius * std::cos(angle), shortRadius * std::sin(angle));
}

namespace home {
namespace {

constexpr double kFront = 90;
constexpr double kQuarter = 90;
/// A drag is judged in segments of at most this many seconds.
constexpr double kSegmentTime = 0.3;
constexpr double kShortestDrag = 10;
constexpr double kShortestFling = 150;
constexpr double kLongestCoast = 500;
constexpr double kSnapStep = 3;

/// How far an item must turn clockwise to stand in front. The one at the very back goes that way round too.
double toFront(double degree) {
    const double way = std::remainder(kFront - degree, 360);
    return way == -180 ? 180 : way;
}

}  // namespace

double normalizedDegree(double degree) {
    const double rest = std::fmod(degree, 360);
    return rest <= 0 ? rest + 360 : rest;
}

double WheelShape::scaleAt(double degree) const {
    constexpr double kDegreesToFullSize = 129;
    return std::clamp((180 - std::abs(toFront(degree))) / kDegreesToFullSize, minimumScale, maximumScale);
}

Wheel::Wheel(int frontItem) {
    stopAt(frontItem);
}

double Wheel::degreeOf(int item) const {
    return normalizedDegree(degree_ + kQuarter * item);
}

int Wheel::nearestToFront() const {
    const auto distance = [this](int item) { return std::abs(toFront(degreeOf(item))); };
    return std::min({0, 1, 2, 3}, [&](int a, int b) { return distance(a) < distance(b); });
}

int Wheel::nextToArrive() const {
    const auto remaining = [this](int item) {
        const double way = toFront(degreeOf(item)) * (clockwise_ ? 1 : -1);
        return way < 0 ? way + 360 : way;
    };
    return std::min({0, 1, 2, 3}, [&](int a, int b) { return remaining(a) < remaining(b); });
}

void Wheel::turn(double degrees) {
    degree_ = normalizedDegree(degree_ + degrees);
}

void Wheel::touchDown(QPointF point, double time) {
    motion_ = Motion::None;
    segmentStart_ = point;
    segmentTime_ = lastTurnTime_ = time;
}

void Wheel::touchMoved(QPointF point, double time) {
    if (time - segmentTime_ > kSegmentTime)
        touchDown(point, time);
    clockwise_ = segmentStart_.x() * point.y() - segmentStart_.y() * point.x() >= 0;
    const double distance = distanceBetweenPoints(segmentStart_, point);
    // A mouse reports far more often than a finger, and must not spin the wheel faster for it.
    const double share = std::min(1.0, (time - std::exchange(lastTurnTime_, time)) / kTickInterval);
    if (distance >= kShortestDrag && time > segmentTime_)
        turn((clockwise_ ? 1 : -1) * share * distance / (time - segmentTime_) / 100);
}

void Wheel::touchUp(QPointF point, double time) {
    const double distance = distanceBetweenPoints(segmentStart_, point);
    const double elapsed = time - segmentTime_;
    if (distance < kShortestDrag || elapsed > kSegmentTime)
        bringToFront(nearestToFront());
    else
        coast(distance < kShortestFling ? 0 : std::min(kLongestCoast, distance / std::max(elapsed, kTickInterval)));
}

void Wheel::coast(double degrees) {
    motion_ = Motion::Coasting;
    coastLeft_ = degrees;
}

void Wheel::bringToFront(int item) {
    current_ = item;
    motion_ = Motion::Snapping;
}

void Wheel::stopAt(int item) {
    current_ = item;
    motion_ = Motion::None;
    degree_ = normalizedDegree(kFront - kQuarter * item);
}

void Wheel::tick() {
    if (motion_ == Motion::Coasting) {
        const double step = std::min(coastLeft_, std::max(kSnapStep, coastLeft_ / 50));
        coastLeft_ -= step;
        turn(clockwise_ ? step : -step);
        if (coastLeft_ <= 0)
            bringToFront(nextToArrive());
    } else if (motion_ == Motion::Snapping) {
        const double way = toFront(degreeOf(current_));
        std::abs(way) <= kSnapStep ? stopAt(current_) : turn(std::copysign(kSnapStep, way));
    }
}

}  // namespace home
