#include "screens/camera/modes/countdown/RVCaptureTimeLapseModeControl.h"

#include "platform/base/Localization.h"
#include "screens/camera/modes/countdown/RVCaptureTimeLapseModeControlView.h"

RVCaptureTimeLapseModeControl::RVCaptureTimeLapseModeControl()
    : RVCaptureModeControl({.haveWorkingStateForPhoto = true,
                            .photoTipStr = localized("Tap Capture button to start Countdown Shooting")},
                           std::make_shared<RVCaptureTimeLapseModeControlView>()) {}

RVCaptureTimeLapseModeControlView& RVCaptureTimeLapseModeControl::view() const {
    return static_cast<RVCaptureTimeLapseModeControlView&>(*modeControlView());
}

void RVCaptureTimeLapseModeControl::startWork() {
    RVCaptureModeControl::startWork();
    leftTime_ = view().delay();
    view().showCountDownAnim(leftTime_);
    countDownTimer_.startRepeating(1, [this] { updateCountDown(); });
}

void RVCaptureTimeLapseModeControl::updateCountDown() {
    if (--leftTime_ > 0) {
        view().showCountDownAnim(leftTime_);
        return;
    }
    countDownTimer_.stop();
    capturePhotoContinuously();
}

void RVCaptureTimeLapseModeControl::resetWork() {
    countDownTimer_.stop();
    view().stopAnimation();
}
