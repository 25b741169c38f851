#include "platform/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double kRubberiness = 0.55;
/// The seconds in which a speed or a distance falls to 1/e.
constexpr double kCoastTime = 0.4;
constexpr double kBrakeTime = 0.025;
constexpr double kSpringTime = 0.08;
constexpr double kRestSpeed = 12;
constexpr double kPageFlickSpeed = 200;

}  // namespace

double ScrollRange::clamped(double offset) const {
    return std::clamp(offset, low, high);
}

double ScrollRange::resisted(double pulled) const {
    const double edge = clamped(pulled);
    const double past = (pulled - edge) * kRubberiness;
    return bounces && page > 0 ? edge + past * page / (std::abs(past) + page) : edge;
}

double ScrollRange::unresisted(double shown) const {
    const double edge = clamped(shown);
    const double past = shown - edge;
    return std::abs(past) < page ? edge + past * page / (page - std::abs(past)) / kRubberiness : shown;
}

double ScrollRange::pageStop(double offset, double speed) const {
    if (page <= 0)
        return clamped(offset);
    const double pages = offset / page;
    const double flicked = speed > 0 ? std::ceil(pages) : std::floor(pages);
    return clamped(page * (std::abs(speed) >= kPageFlickSpeed ? flicked : std::round(pages)));
}

double ScrollRange::coastStop(double offset, double speed) const {
    return clamped(offset + speed * kCoastTime);
}

bool ScrollRange::coast(double& offset, double& speed, double seconds) const {
    const double edge = clamped(offset);
    const double decayTime = offset == edge ? kCoastTime : kBrakeTime;
    const double remaining = speed * std::exp(-seconds / decayTime);
    offset = edge + (offset - edge) * std::exp(-seconds / kSpringTime) + (speed - remaining) * decayTime;
    speed = remaining;

    const double past = std::abs(offset - clamped(offset));
    if ((past > 0 && !bounces) || (past < 0.5 && std::abs(speed) < kRestSpeed)) {
        offset = clamped(offset);
        speed = 0;
        return false;
    }
    return true;
}

}  // namespace ui
