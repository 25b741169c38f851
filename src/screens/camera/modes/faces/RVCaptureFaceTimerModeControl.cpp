#include "screens/camera/modes/faces/RVCaptureFaceTimerModeControl.h"

#include "capture/saving/RMKAsycPhoto.h"
#include "common/CaptureNotifications.h"
#include "screens/camera/actions/Commands.h"
#include "screens/camera/board/RVCaptureMBView.h"
#include "screens/camera/modes/Placement.h"
#include "screens/camera/modes/faces/FaceMarks.h"
#include "screens/camera/modes/faces/RVCaptureFaceTimerModeControlView.h"
#include "screens/camera/session/CaptureRules.h"
#include "screens/camera/session/RVCaptureController.h"

namespace {

constexpr int kShotsOfARun = 10;

}  // namespace

RVCaptureFaceTimerModeControl::RVCaptureFaceTimerModeControl()
    : RVCaptureModeControl({.haveWorkingStateForPhoto = true}, std::make_shared<RVCaptureFaceTimerModeControlView>()) {
    observer_.observe(kRMKMediaSessionFaceDetectRectDidReceivedNotification,
                      [this](const QVariantMap& detection) { smileUpdated(detection); });
}

RVCaptureFaceTimerModeControlView& RVCaptureFaceTimerModeControl::view() const {
    return static_cast<RVCaptureFaceTimerModeControlView&>(*modeControlView());
}

void RVCaptureFaceTimerModeControl::finishChangeMode() {
    if (camera::usesFrontCamera(settings()) ||
        !captureController().supportCameraWithPosition(RVCameraConfiguration::Position::Front))
        return;
    switchCamera();
    view().showFEMark();
    camera::commands::updateUI();
}

void RVCaptureFaceTimerModeControl::startWork() {
    repeatCount_ = 0;
    restartWork();
    RMKAsycPhoto::asycManager().pauseQueue();
}

void RVCaptureFaceTimerModeControl::restartWork() {
    ++repeatCount_;
    setCurState(RVCaptureState::Idle);
    RVCaptureModeControl::startWork();
    captureController().startSmileDetect();
    accelerateDetectUnit_.startDetect();
}

void RVCaptureFaceTimerModeControl::stopWork() {
    if (isIdle())
        return;
    RVCaptureModeControl::stopWork();
    RMKAsycPhoto::asycManager().resumeQueue();
}

void RVCaptureFaceTimerModeControl::resetWork() {
    isCapturing_ = false;
    accelerateDetectUnit_.stopDetect();
    captureController().stopSmileDetect();
    view().stopAnimation();
}

void RVCaptureFaceTimerModeControl::autoAccelerateDetectUnitStatusDidChanged(AutoAccelerateDetectUnit& unit) {
    if (unit.status() == AutoAccelerateDetectUnit::Status::Moving)
        view().stopAnimation();
    else if (unit.status() == AutoAccelerateDetectUnit::Status::Still)
        view().startCountDownAnimation(base::tied(this, [this] { shoot(); }));
}

void RVCaptureFaceTimerModeControl::shoot() {
    isCapturing_ = true;
    accelerateDetectUnit_.stopDetect();
    capturePhotoContinuously();
}

bool RVCaptureFaceTimerModeControl::photoFinish() {
    // The photo of a run that has been stopped leads to no other.
    if (std::exchange(isCapturing_, false)) {
        mbView().enableCaptureBtn();
        repeatCount_ < kShotsOfARun ? restartWork() : stopWork();
    }
    return isIdle();
}

void RVCaptureFaceTimerModeControl::smileUpdated(const QVariantMap& detection) {
    if (!isIdle())
        view().marks().updateFaceRects(
            camera::visibleFaces(detection, camera::visiblePartOfFrame(settings().zoomRate)));
}
