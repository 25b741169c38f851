#include "screens/camera/modes/tiltshift/FreeShape.h"

#include "screens/camera/modes/Placement.h"

#include <QtMath>

namespace camera {
namespace {

/// The clear zones of the pictures in cameraModes.art are drawn to these proportions.
struct Measures {
    double radius;
    QSizeF mask;
    double usualScale;
    double leastScale;
    double mostScale;
};

constexpr Measures measuresOf(bool circle) {
    return circle ? Measures{147.6, {2313.6, 1540.8}, 1.5, 0.85, 1.95} : Measures{264, {6000, 4000.8}, 1, 0.7, 1.5};
}

constexpr double kDeadPinch = 10;
constexpr double kDeadTurn = qDegreesToRadians(5.0);
/// In degrees.
constexpr double kNearlyVertical = 5;
constexpr double kNearlyLevelSlope = 0.001;

QPointF fractionOfPreview(QPointF point) {
    return {point.x() / kPreviewArea.width(), point.y() / kPreviewArea.height()};
}

/// The middle of as much of a line as lies in the preview.
QPointF middleOfLine(QPointF through, double degrees) {
    if (std::abs(90 - degrees) < kNearlyVertical)
        return {through.x(), kPreviewArea.center().y()};
    const double slope = std::tan(qDegreesToRadians(degrees));
    if (std::abs(slope) <= kNearlyLevelSlope)
        return {kPreviewArea.center().x(), through.y()};

    const auto endTowards = [&](double y) {
        return std::clamp(through.x() + (y - through.y()) / slope, kPreviewArea.left(), kPreviewArea.right());
    };
    const double x = (endTowards(kPreviewArea.top()) + endTowards(kPreviewArea.bottom())) / 2;
    return {x, through.y() + slope * (x - through.x())};
}

}  // namespace

FreeShape::FreeShape(TiltShiftShape shape)
    : isCircle_(shape == TiltShiftShape::Circle), center_(kPreviewArea.center()),
      scale_(measuresOf(isCircle_).usualScale) {}

QSizeF FreeShape::maskSize() const {
    return measuresOf(isCircle_).mask * scale_;
}

double FreeShape::radius() const {
    return measuresOf(isCircle_).radius * scale_;
}

void FreeShape::moveBy(QPointF distance) {
    const double margin = isCircle_ ? radius() : 0;
    const QPointF wanted = center_ + distance;
    center_ = {std::clamp(wanted.x(), margin, kPreviewArea.width() - margin),
               std::clamp(wanted.y(), margin, kPreviewArea.height() - margin)};
}

void FreeShape::beginPinch(const QLineF& fingers) {
    isInDeadZone_ = true;
    lastFingers_ = fingers;
    lastCenter_ = fingers.center();
}

void FreeShape::pinch(const QLineF& fingers) {
    const QPointF move = fingers.center() - std::exchange(lastCenter_, fingers.center());
    const double turn = qDegreesToRadians(std::remainder(fingers.angleTo(lastFingers_), 360));
    if (isInDeadZone_ && std::abs(fingers.length() - lastFingers_.length()) <= kDeadPinch &&
        std::abs(turn) <= kDeadTurn)
        return;
    isInDeadZone_ = false;

    if (!isCircle_)
        rotation_ += turn;
    if (const Measures limits = measuresOf(isCircle_); !lastFingers_.isNull())
        scale_ = std::clamp(scale_ * fingers.length() / lastFingers_.length(), limits.leastScale, limits.mostScale);
    moveBy(move);
    lastFingers_ = fingers;
}

SharpZone FreeShape::zone() const {
    const QPointF position = fractionOfPreview(center_);
    const double size = std::trunc((isCircle_ ? 2 : 1) * radius() * 100 / kPreviewArea.width());
    if (isCircle_)
        return {position * 100, size, 0, position};
    const double degrees = std::fmod(std::fmod(qRadiansToDegrees(rotation_), 180) + 180, 180);
    return {position * 100, size, degrees, fractionOfPreview(middleOfLine(center_, degrees))};
}

}  // namespace camera
