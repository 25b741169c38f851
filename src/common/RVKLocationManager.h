#pragma once

#include "platform/device/Location.h"

/// The position that photos are tagged with. Main thread.
class RVKLocationManager {
public:
    static RVKLocationManager& sharedInstance();

    void startLocate();
    void stopLocate();

    /// The last fix; empty when there is none, or it has become too old since locating was stopped.
    std::optional<device::Location> location() const;

private:
    bool isLocating_ = false;
    std::optional<device::Location> lastFix_;
};
