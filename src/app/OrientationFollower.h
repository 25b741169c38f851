#pragma once

#include "common/RVAccelerometerManager.h"

namespace app {

/// Keeps the application-wide valid orientation in step with gravity. It must be made before the window and the
/// screens, so that it has heard of a turn before they do.
class OrientationFollower : public base::Object, public RVAccelerometerManagerDelegate {
public:
    OrientationFollower();

    void start();
    void stop();

    void rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) override;

private:
    /// True when that changes the valid orientation.
    static bool follow(const device::Acceleration& acceleration);
};

}  // namespace app
