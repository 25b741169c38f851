#pragma once

#include "platform/device/Hardware.h"

#include <cmath>
#include <optional>
#include <utility>

namespace collage {

/// A shake is a jolt between two samples, and then rest.
class ShakeDetector {
public:
    /// True for the sample with which a shake ends.
    bool takeSample(const device::Acceleration& sample) {
        const device::Acceleration last = std::exchange(last_, sample).value_or(sample);
        const double x = std::abs(sample.x - last.x);
        const double y = std::abs(sample.y - last.y);
        const double z = std::abs(sample.z - last.z);
        shaking_ |= x > kJolt || y > kJolt || z > kJolt;
        return x + y + z < kRest && std::exchange(shaking_, false);
    }

private:
    static constexpr double kJolt = 1.8;
    static constexpr double kRest = 0.3;

    std::optional<device::Acceleration> last_;
    bool shaking_ = false;
};

}  // namespace collage
