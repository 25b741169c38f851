#include "screens/camera/modes/antishake/RVCaptureAntiShakingModeControl.h"

#include "platform/base/Localization.h"
#include "screens/camera/modes/antishake/RVCaptureAntiShakingModeControlView.h"

namespace {

constexpr double kSampleInterval = 0.125;

}  // namespace

RVCaptureAntiShakingModeControl::RVCaptureAntiShakingModeControl()
    : RVCaptureModeControl({.haveWorkingStateForPhoto = true,
                            .photoTipStr = localized("Tap Capture button while holding the camera steady")},
                           std::make_shared<RVCaptureAntiShakingModeControlView>()) {}

RVCaptureAntiShakingModeControlView& RVCaptureAntiShakingModeControl::view() const {
    return static_cast<RVCaptureAntiShakingModeControlView&>(*modeControlView());
}

void RVCaptureAntiShakingModeControl::startWork() {
    RVCaptureModeControl::startWork();
    RVAccelerometerManager::instance().addDelegate(this, kSampleInterval);
}

void RVCaptureAntiShakingModeControl::resetWork() {
    RVAccelerometerManager::instance().removeDelegate(this);
    meter_.restart();
    view().setShakingLevel(std::nullopt);
}

void RVCaptureAntiShakingModeControl::rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) {
    meter_.add(acceleration);
    view().setShakingLevel(meter_.curShakingLevel());
    if (meter_.curShakingLevel() == 0) {
        RVAccelerometerManager::instance().removeDelegate(this);
        capturePhoto();
    }
}
