#include "screens/camera/modes/faces/RVCaptureSmileShutterModeControl.h"

#include "common/CaptureNotifications.h"
#include "platform/base/Localization.h"
#include "screens/camera/framework/RVCaptureModeControlView.h"
#include "screens/camera/modes/Placement.h"
#include "screens/camera/modes/faces/FaceMarks.h"
#include "screens/camera/session/RVCaptureController.h"

namespace {

/// Lets the smile reach its height.
constexpr double kCaptureDelay = 0.25;

class RVCaptureSmileShutterModeControlView : public RVCaptureModeControlView {
public:
    camera::FaceMarks& marks() const { return *marks_; }

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override {
        RVCaptureModeControlView::updateOrientationFrom(from, to, animated);
        marks_->updateOrientationFrom(from, to);
    }

private:
    std::shared_ptr<camera::FaceMarks> marks_ = add<camera::FaceMarks>(/*showsSmiles=*/true);
};

}  // namespace

RVCaptureSmileShutterModeControl::RVCaptureSmileShutterModeControl()
    : RVCaptureModeControl(
          {.haveWorkingStateForPhoto = true, .photoTipStr = localized("Tap Capture button to launch Smile Shooting")},
          std::make_shared<RVCaptureSmileShutterModeControlView>()) {
    observer_.observe(kRMKMediaSessionFaceDetectRectDidReceivedNotification,
                      [this](const QVariantMap& detection) { smileUpdated(detection); });
}

camera::FaceMarks& RVCaptureSmileShutterModeControl::marks() const {
    return static_cast<RVCaptureSmileShutterModeControlView&>(*modeControlView()).marks();
}

void RVCaptureSmileShutterModeControl::startWork() {
    RVCaptureModeControl::startWork();
    captureController().startSmileDetect();
}

void RVCaptureSmileShutterModeControl::resetWork() {
    captureDelay_.stop();
    marks().clearFaceRects();
    captureController().stopSmileDetect();
}

void RVCaptureSmileShutterModeControl::smileUpdated(const QVariantMap& detection) {
    if (curState() != RVCaptureState::Working)
        return;
    const camera::Faces faces = camera::visibleFaces(detection, camera::visiblePartOfFrame(settings().zoomRate));
    marks().updateFaceRects(faces);
    if (std::ranges::any_of(faces, &camera::Face::smiles)) {
        setCurState(RVCaptureState::Finishing);
        captureDelay_.start(kCaptureDelay, [this] { delayCapture(); });
    }
}

void RVCaptureSmileShutterModeControl::delayCapture() {
    resetWork();
    capturePhoto();
}
