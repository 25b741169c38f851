#include "screens/camera/modes/panorama/RVCapturePMKModeControl.h"

#include "capture/saving/RMKAsycPhoto.h"
#include "platform/base/Localization.h"
#include "platform/base/Text.h"
#include "render/RVCategory.h"
#include "screens/camera/actions/Commands.h"
#include "screens/camera/board/RVCaptureMBView.h"
#include "screens/camera/modes/panorama/RVCapturePMKModeControlView.h"
#include "screens/camera/session/RVCaptureController.h"

namespace {

using ViewState = RVCapturePMKModeControlView::State;

QString tip() {
    return base::format(localized("Tap \"Take Photo\" button, and move the  phone to the %@ steadily"),
                        localized("Right"));
}

}  // namespace

RVCapturePMKModeControl::RVCapturePMKModeControl()
    : RVCaptureModeControl({.photoComponents = {.idle = kOpHome | kOpEffectPicker},
                            .haveWorkingStateForPhoto = true,
                            .supportFrontCam = false,
                            .supportPhotoZoom = false,
                            .categoryConfigName = render::kPanoramaCaptureCategoriesKey,
                            .photoTipStr = tip()},
                           std::make_shared<RVCapturePMKModeControlView>()) {}

RVCapturePMKModeControlView& RVCapturePMKModeControl::view() const {
    return static_cast<RVCapturePMKModeControlView&>(*modeControlView());
}

void RVCapturePMKModeControl::updateFlashConfiguration() {
    captureController().setFlashMode(RVCameraConfiguration::Flash::Off);
    captureController().setTorchMode(RVCameraConfiguration::Torch::Off);
}

void RVCapturePMKModeControl::startWork() {
    RVCaptureModeControl::startWork();
    view().setCurState(ViewState::Sweeping);
    captureController().startPMKWith(this);
    RMKAsycPhoto::asycManager().pauseQueue();
    camera::commands::updateUI();
}

void RVCapturePMKModeControl::stopWork() {
    if (curState() != RVCaptureState::Working)
        return;
    RVCaptureModeControl::stopWork();
    setCurState(RVCaptureState::Finishing);
    mbView().disableCaptureBtn();
    captureController().stopPMK();
    RMKAsycPhoto::asycManager().resumeQueue();
}

void RVCapturePMKModeControl::cancelWork() {
    if (curState() != RVCaptureState::Working)
        return;
    captureController().cancelPMK();
    RMKAsycPhoto::asycManager().resumeQueue();
    RVCaptureModeControl::stopWork();
    finishWork();
}

void RVCapturePMKModeControl::finishWork() {
    RVCaptureModeControl::finishWork();
    view().setCurState(ViewState::Ready);
    camera::commands::updateUI();
}

void RVCapturePMKModeControl::pmkNewFrameInProcess(const image::Image& thumbnail) {
    view().addThumb(thumbnail);
}

void RVCapturePMKModeControl::pmkPostProcessStart() {
    view().setCurState(ViewState::Stitching);
}

// A sweep without a picture comes back as a failed photo, which also returns the mode to idle.
void RVCapturePMKModeControl::pmkPostProcessFinish() {
    captureController().finishPMK();
}
