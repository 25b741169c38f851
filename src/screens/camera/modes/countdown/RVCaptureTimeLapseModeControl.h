#pragma once

#include "platform/base/Timer.h"
#include "screens/camera/framework/RVCaptureModeControl.h"

class RVCaptureTimeLapseModeControlView;

/// The self-timer: it counts the chosen delay down and takes one photo.
class RVCaptureTimeLapseModeControl : public RVCaptureModeControl {
public:
    RVCaptureTimeLapseModeControl();

private:
    void startWork() override;
    void resetWork() override;
    void updateCountDown();

    RVCaptureTimeLapseModeControlView& view() const;

    int leftTime_ = 0;
    base::Timer countDownTimer_{this};
};
