#pragma once

#include "common/RVAccelerometerManager.h"
#include "screens/camera/framework/RVCaptureModeControl.h"
#include "screens/camera/modes/antishake/ShakeMeter.h"

class RVCaptureAntiShakingModeControlView;

/// Once armed, takes one photo as soon as the device has been held steady for long enough.
class RVCaptureAntiShakingModeControl : public RVCaptureModeControl, public RVAccelerometerManagerDelegate {
public:
    RVCaptureAntiShakingModeControl();

private:
    void startWork() override;
    void resetWork() override;
    void rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) override;

    RVCaptureAntiShakingModeControlView& view() const;

    camera::ShakeMeter meter_;
};
