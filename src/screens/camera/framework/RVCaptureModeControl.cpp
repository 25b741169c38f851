#include "screens/camera/framework/RVCaptureModeControl.h"

#include "capture/saving/RMKAsycPhoto.h"
#include "common/CaptureNotifications.h"
#include "common/DeviceInfo.h"
#include "frame/RVConfiguration.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "render/RVCategory.h"
#include "screens/camera/actions/Commands.h"
#include "screens/camera/board/BoardNotifications.h"
#include "screens/camera/board/RVCaptureMBView.h"
#include "screens/camera/framework/RVCaptureModeControlView.h"
#include "screens/camera/framework/RecordingOverlay.h"
#include "screens/camera/session/CaptureRules.h"
#include "screens/camera/session/RVCaptureController.h"

namespace {

namespace commands = camera::commands;
using Position = RVCameraConfiguration::Position;

constexpr QPointF kMiddle{0.5, 0.5};
constexpr QPointF kMeteringPoint{0.5, 0.4449};
/// After a movie, before the next can be started.
constexpr double kMovieRest = 0.5;
constexpr double kDiskWatchInterval = 0.5;
/// For the movie's record and preview, and the saves that wait for the recording to end. The movie keeps its own.
constexpr qint64 kRoomToEndAMovie = 10 << 20;

bool wantsFrontFlash(const RVCameraConfiguration& settings) {
    return camera::usesFrontCamera(settings) && settings.isFrontFlashOn;
}

}  // namespace

RVCaptureModeControl::RVCaptureModeControl(camera::ModeTraits traits, std::shared_ptr<RVCaptureModeControlView> view)
    : traits_(std::move(traits)), view_(view ? std::move(view) : std::make_shared<RVCaptureModeControlView>()),
      effects_([this](const REKEffectInfo& effect) { showEffect(effect); }), isPhoto_(settings().isPhoto) {
    view_->hideComponents();
    view_->setModeControl(this);
    view_->updateOrientation(false);
}

RVCameraConfiguration& RVCaptureModeControl::settings() {
    return RVConfiguration::instance().cameraConfiguration;
}

void RVCaptureModeControl::attach(std::shared_ptr<RVCaptureController> controller,
                                  std::shared_ptr<RVCaptureMBView> board) {
    controller_ = std::move(controller);
    board_ = std::move(board);
    base::notifications().addObserver(this, kMovieOutOfRoomNotification, [this] { stopForLackOfRoom(); });
    hasFrontCamera_ = controller_->supportCameraWithPosition(Position::Front);
}

unsigned RVCaptureModeControl::supportedOpComponents() const {
    const camera::ComponentMasks& masks = isPhoto_ ? traits_.photoComponents : traits_.videoComponents;
    unsigned mask = isIdle() ? masks.idle : state_ == RVCaptureState::Working ? masks.working : 0;
    if (!controller_->supportFlash())
        mask &= ~(kOpFlash | kOpTorch);
    if (isPhoto_ && camera::usesFrontCamera(settings()))
        mask |= kOpFrontFlash;
    if (!hasFrontCamera_ || !traits_.supportFrontCam)
        mask &= ~kOpSwitchCamera;
    return mask;
}

void RVCaptureModeControl::enterMode() {
    if (!hasFrontCamera_ || !traits_.supportFrontCam)
        settings().cameraPosition = Position::Back;
    if (traits_.supportEffect) {
        const QString& key = traits_.categoryConfigName;
        effects_.load(key.isEmpty() ? render::kCommonCaptureCategoriesKey : key);
    }
    resetWork();

    controller_->setBroadcastISOInfo(false);
    controller_->setBroadcastColorSplashInfo(false);
    if (isPhoto_)
        controller_->changeToPhotoMode(settings().photoMode, settings().curEffectID());
    else
        controller_->changeToVideoMode(settings().videoMode, settings().curEffectID());

    controller_->beginConfiguration();
    controller_->setCameraPosition(settings().cameraPosition);
    controller_->setCameraQuality(camera::presetFor(RVConfiguration::instance()));
    updateFocusExposureConfiguration();
    updateEffectConfiguration();
    zoomValueChanged(1);
    controller_->commitConfiguration();

    updateControlView();
    view_->showComponents();
    view_->showFEMark();
    updateFlashConfiguration();
    view_->setModeTip(isPhoto_ ? traits_.photoTipStr : QString());
}

void RVCaptureModeControl::switchCamera() {
    settings().cameraPosition = camera::usesFrontCamera(settings()) ? Position::Back : Position::Front;
    updateFocusExposureConfiguration();
    controller_->beginConfiguration();
    controller_->setCameraPosition(settings().cameraPosition);
    controller_->commitConfiguration();
    updateFlashConfiguration();
    zoomValueChanged(1);
    RVConfiguration::instance().save();

    updateControlView();
    view_->fewOpView().hide();
    board_->enableCaptureBtn();
}

void RVCaptureModeControl::updateFlashConfiguration() {
    // A torch that is on has to go off before the flash can be set.
    controller_->setFlashMode(RVCameraConfiguration::Flash::Off);
    controller_->setTorchMode(RVCameraConfiguration::Torch::Off);
    if (!camera::usesFrontCamera(settings())) {
        controller_->setFlashMode(settings().flashMode);
        controller_->setTorchMode(settings().torchMode);
    }
}

void RVCaptureModeControl::updateFocusExposureConfiguration() {
    settings().focusPointOfInterest = settings().exposturePointOfInterest = kMiddle;
    controller_->setFocusMode(isPhoto_ ? av::ControlMode::ContinuousAuto : av::ControlMode::Auto);
    view_->setFocusMarkPos(kMiddle, kMiddle);
}

void RVCaptureModeControl::updateEffectConfiguration() {
    const int saved = settings().curEffectID();
    if (saved == camera::kTiltShiftEffectID || !RVCategory::allEffects().contains(QString::number(saved)))
        settings().setCurEffectID(render::kNoEffectID);
    showEffect(*RVCategory::effectInfoWithEffectID(settings().curEffectID()));
}

void RVCaptureModeControl::showEffect(const REKEffectInfo& effect) {
    controller_->setEffectID(static_cast<int>(effect.effectID));
    selectViewItemChanged(effect.displayName);
}

void RVCaptureModeControl::selectViewItemChanged(const QString& name) {
    if (!name.isEmpty())
        base::notifications().post(kItemNameChangeNotification, nullptr, {{kItemNameKey, name}});
}

void RVCaptureModeControl::updateControlView() {
    focusPointChanged(kMiddle);
    updateViewGestures();
    view_->fewOpView().setSupportFocus(controller_->supportFocus());
    view_->fewOpView().setSupportExposure(controller_->supportExposure());
    view_->setZoomValue(settings().zoomRate);
}

void RVCaptureModeControl::updateViewGestures() {
    view_->enableZoomBar(isPhoto_ && traits_.supportPhotoZoom, traits_.supportZoomGesture);
    view_->enableEffectGesturePanel(supportedOpComponents() & kOpEffectPicker);
    view_->setFocusSupported(traits_.supportAdjustFocus && !camera::usesFrontCamera(settings()),
                             traits_.supportAdjustExposure);
}

void RVCaptureModeControl::doFocusMetering() {
    fePointChanged(kMeteringPoint);
    view_->showFEMark();
}

void RVCaptureModeControl::fePointChanged(QPointF point) {
    focusPointChanged(point);
    exposurePointChanged(point);
}

void RVCaptureModeControl::focusPointChanged(QPointF point) {
    settings().focusPointOfInterest = point;
    controller_->operationTouchChanged(point);
}

void RVCaptureModeControl::exposurePointChanged(QPointF point) {
    if (camera::usesFrontCamera(settings()))
        point.setY(1 - point.y());
    settings().exposturePointOfInterest = point;
    controller_->exposurePointChanged(point);
}

void RVCaptureModeControl::zoomValueChanged(double value) {
    settings().zoomRate = value;
    controller_->setZoomValue(value);
}

void RVCaptureModeControl::captureButtonPressed() {
    if (state_ == RVCaptureState::Working) {
        stopWork();
    } else if (isIdle()) {
        view_->fewOpView().hide();
        isPhoto_ && !traits_.haveWorkingStateForPhoto ? capturePhoto() : startWork();
    }
}

void RVCaptureModeControl::capturePhoto() {
    commands::capturePhoto(wantsFrontFlash(settings()));
    board_->disableCaptureBtn();
}

void RVCaptureModeControl::capturePhotoContinuously() {
    commands::capturePhotoContinuously(wantsFrontFlash(settings()));
    board_->disableCaptureBtn();
}

bool RVCaptureModeControl::photoFinish() {
    releaseBoard();
    finalizeWork();
    return true;
}

void RVCaptureModeControl::photoFail() {
    cancelWork();
    releaseBoard();
    finalizeWork();
}

void RVCaptureModeControl::releaseBoard() {
    board_->stopWork();
    board_->enableCaptureBtn();
}

void RVCaptureModeControl::startWork() {
    if (!isIdle())
        return;
    state_ = RVCaptureState::Working;
    view_->enableZoomBar(false, false);
    view_->setTipIsHidden(true);
    commands::beginWork();
    board_->startWorkAndDisableInput();
    if (isPhoto_) {
        view_->enableFEWOpView(false);
        view_->enableEffectGesturePanel(false);
    } else {
        // The marks would take the tap that is meant to pause.
        view_->enableFEWOpView(!RVConfiguration::instance().videoPause);
        commands::startRecording();
        board_->delayCaptureBtn();
    }
}

void RVCaptureModeControl::stopWork() {
    if (state_ != RVCaptureState::Working)
        return;
    releaseBoard();
    if (isPhoto_) {
        resetWork();
        state_ = RVCaptureState::Idle;
        commands::showTopBar();
    } else {
        state_ = RVCaptureState::Finishing;
        stopRecordingVideo();
    }
    updateViewGestures();
    view_->setTipIsHidden(false);
}

void RVCaptureModeControl::finalizeWork() {
    commands::finishWork();
    view_->setTipIsHidden(false);
}

void RVCaptureModeControl::finishWork() {
    resetWork();
    state_ = RVCaptureState::Idle;
    updateControlView();
}

void RVCaptureModeControl::startRecordingVideo() {
    // The work may have been cancelled while this step waited for its turn.
    if (!isRecording())
        return;
    if (!controller_->startVideo()) {
        stopWork();
        return;
    }
    diskWatch_.startRepeating(kDiskWatchInterval, [this] { stopIfDiskIsFull(); });
    RMKAsycPhoto::asycManager().pauseQueue();
    view_->recording().startRecord();
}

void RVCaptureModeControl::stopIfDiskIsFull() {
    if (const qint64 room = common::freeDiskSpace(); room < 0 || room >= kRoomToEndAMovie)
        return;
    stopForLackOfRoom();
}

void RVCaptureModeControl::stopForLackOfRoom() {
    // The watch runs for as long as the recording, so that this is said once.
    if (!diskWatch_.isActive())
        return;
    stopWork();
    ui::showAlert(localized("Warning"), localized("The disk is almost full, so recording has stopped."),
                  localized("OK"));
}

void RVCaptureModeControl::stopRecordingVideo() {
    diskWatch_.stop();
    isRecordingPaused_ = false;
    view_->recording().stopRecord();
    if (controller_->isRecording()) {
        board_->disableCaptureBtn();
        controller_->stopVideo();
    }
    finalizeWork();
}

void RVCaptureModeControl::pauseRecordingVideo() {
    if (std::exchange(isRecordingPaused_, true))
        return;
    view_->recording().pauseRecord();
    controller_->pauseRecord();
}

void RVCaptureModeControl::resumeRecordingVideo() {
    if (!std::exchange(isRecordingPaused_, false))
        return;
    view_->recording().resumeRecord();
    controller_->resumeRecord();
}

void RVCaptureModeControl::videoFinish() {
    if (controller_->isRecording())
        return;
    if (ui::Application::instance().isActive())
        RMKAsycPhoto::asycManager().resumeQueue();
    base::performAfter(this, kMovieRest, [this] { board_->enableCaptureBtn(); });
}
