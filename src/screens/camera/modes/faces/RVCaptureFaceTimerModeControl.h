#pragma once

#include "screens/camera/MainThreadObserver.h"
#include "screens/camera/framework/RVCaptureModeControl.h"
#include "screens/camera/modes/faces/AutoAccelerateDetectUnit.h"

class RVCaptureFaceTimerModeControlView;

/// A repeating self-timer for pictures of oneself: whenever the device has been still for a while it counts down and
/// shoots, up to ten times. Faces are framed, but decide nothing. Saving waits until the run is over.
class RVCaptureFaceTimerModeControl : public RVCaptureModeControl, public AutoAccelerateDetectUnitDelegate {
public:
    RVCaptureFaceTimerModeControl();

    void finishChangeMode() override;
    bool photoFinish() override;

private:
    void startWork() override;
    void stopWork() override;
    void resetWork() override;
    /// Arms the next shot of the run.
    void restartWork();
    void shoot();
    void autoAccelerateDetectUnitStatusDidChanged(AutoAccelerateDetectUnit& unit) override;
    void smileUpdated(const QVariantMap& detection);

    RVCaptureFaceTimerModeControlView& view() const;

    AutoAccelerateDetectUnit accelerateDetectUnit_{this};
    camera::MainThreadObserver observer_{this};
    int repeatCount_ = 0;
    /// A photo of the present run is being taken.
    bool isCapturing_ = false;
};
