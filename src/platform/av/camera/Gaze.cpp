#include "platform/av/camera/Gaze.h"

#include "platform/av/camera/Framing.h"

#include <numbers>

namespace av::camera {
namespace {

constexpr double kWideField = 0.96;
constexpr double kNarrowField = 0.34;
/// Where the mountains stand, as a share of the photograph's height.
constexpr double kSkyline = 0.33;

// Distances are in widths of the view.
constexpr double kPanStep = 0.025;
constexpr double kDrift = 0.004;
/// Slow enough for the panorama engine to follow, however fast the keys come.
constexpr double kFastestPan = 0.75;

constexpr Seconds kGlideTime = 0.12;
constexpr Seconds kSidewaysPeriod = 9;
constexpr Seconds kUpwardPeriod = 6.5;

double swing(Seconds time, Seconds period) {
    return std::sin(2 * std::numbers::pi * time / period);
}

double glide(double distance, Seconds elapsed) {
    const double furthest = kFastestPan * elapsed;
    return std::clamp(distance * (1 - std::exp(-elapsed / kGlideTime)), -furthest, furthest);
}

}  // namespace

QRectF Gaze::viewAt(Seconds time, QPointF panned, const QRectF& widest, QSize photograph) {
    QRectF view = scaledAboutCentre(widest, narrow_ ? kNarrowField : kWideField);
    const double unit = view.width();
    // A panorama is swept to the right, so it starts at the left.
    if (narrow_)
        view.moveCenter({(0.5 + kDrift) * unit, kSkyline * photograph.height()});

    const double highest = std::min(kDrift - view.top() / unit, 0.0);
    const double lowest = std::max((photograph.height() - view.bottom()) / unit - kDrift, 0.0);
    target_ += (panned - std::exchange(panned_, panned)) * kPanStep;
    target_.setY(std::clamp(target_.y(), highest, lowest));

    const Seconds elapsed = std::max(time - std::exchange(time_, time), 0.0);
    offset_ += {glide(target_.x() - offset_.x(), elapsed), glide(target_.y() - offset_.y(), elapsed)};
    offset_.setY(std::clamp(offset_.y(), highest, lowest));

    const QPointF drift(swing(time, kSidewaysPeriod), swing(time, kUpwardPeriod));
    return view.translated((offset_ + drift * kDrift) * unit);
}

}  // namespace av::camera
