#pragma once

#include "platform/device/Hardware.h"

#include <optional>

namespace camera {

/// Judges how steadily the device is held: each sample moves a level one step, down when it is steady.
class ShakeMeter {
public:
    static constexpr int kHighestLevel = 10;

    /// Back to the highest level. A confirmation that is under way goes on.
    void restart();
    void add(const device::Acceleration& sample);
    int curShakingLevel() const { return level_; }

private:
    /// After an unsteady sample the next is skipped, and the one after must show gravity alone.
    enum class Check { Normal, Skip, Confirm };

    bool isStable(const device::Acceleration& sample);

    int level_ = kHighestLevel;
    Check check_ = Check::Skip;
    std::optional<device::Acceleration> lastAcc_;
};

}  // namespace camera
