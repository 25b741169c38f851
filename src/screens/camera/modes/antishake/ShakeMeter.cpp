#include "screens/camera/modes/antishake/ShakeMeter.h"

#include <algorithm>
#include <cmath>

namespace camera {
namespace {

using device::Acceleration;

constexpr double kGravityTolerance = 0.08;
constexpr double kMotionTolerance = 0.03;

bool showsOnlyGravity(const Acceleration& a) {
    return std::abs(a.x * a.x + a.y * a.y + a.z * a.z - 1) < kGravityTolerance;
}

double change(const Acceleration& a, const Acceleration& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

}  // namespace

void ShakeMeter::restart() {
    level_ = kHighestLevel;
    lastAcc_.reset();
}

void ShakeMeter::add(const Acceleration& sample) {
    level_ = std::clamp(level_ + (isStable(sample) ? -1 : 1), 0, kHighestLevel);
    lastAcc_ = sample;
}

bool ShakeMeter::isStable(const Acceleration& sample) {
    if (check_ == Check::Skip) {
        check_ = Check::Confirm;
        return false;
    }
    if (std::exchange(check_, Check::Normal) == Check::Confirm)
        return showsOnlyGravity(sample);
    if (showsOnlyGravity(sample) || change(lastAcc_.value_or(sample), sample) < kMotionTolerance)
        return true;
    check_ = Check::Skip;
    return false;
}

}  // namespace camera
