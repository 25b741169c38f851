#include "app/OrientationFollower.h"

#include "common/DeviceInfo.h"
#include "common/RVEventMgr.h"

namespace app {

OrientationFollower::OrientationFollower() {
    RVEventMgr::Register(
        this, [] { follow(device::acceleration()); }, device::kOrientationDidChange);
    follow(device::acceleration());
}

void OrientationFollower::start() {
    constexpr double kInterval = 1;
    RVAccelerometerManager::instance().addDelegate(this, kInterval);
}

void OrientationFollower::stop() {
    RVAccelerometerManager::instance().removeDelegate(this);
}

void OrientationFollower::rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) {
    if (follow(acceleration))
        RVEventMgr::FireEvent(nullptr, device::kOrientationDidChange);
}

bool OrientationFollower::follow(const device::Acceleration& acceleration) {
    const auto orientation = common::orientationOfAcceleration(acceleration);
    if (!orientation || orientation == common::validDeviceOrientation())
        return false;
    common::setValidDeviceOrientation(*orientation);
    return true;
}

}  // namespace app
