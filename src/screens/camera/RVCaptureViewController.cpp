#include "screens/camera/RVCaptureViewController.h"

#include "capture/RMKMediaSession.h"
#include "capture/saving/RMKAsycPhoto.h"
#include "common/ImageTools.h"
#include "common/RVEventMgr.h"
#include "common/RVKLocationManager.h"
#include "frame/RVConfiguration.h"
#include "platform/av/AudioSession.h"
#include "platform/base/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "screens/camera/ModeTable.h"
#include "screens/camera/RVCapturePreview.h"
#include "screens/camera/RVCaptureView.h"
#include "screens/camera/actions/Commands.h"
#include "screens/camera/board/RVCaptureOpView.h"
#include "screens/camera/framework/RVCaptureModeControl.h"
#include "screens/camera/framework/RVCaptureModeControlView.h"
#include "screens/camera/framework/RecordingOverlay.h"
#include "screens/camera/session/CaptureRules.h"

namespace {

namespace commands = camera::commands;

constexpr double kInitDelay = 0.5;
/// After the application has come back to the front.
constexpr double kReopenDelay = 1;
/// In seconds. A shorter movie is kept, but the gallery button does not announce it.
constexpr int kShortestAnnouncedMovie = 2;

RVCameraConfiguration& settings() {
    return RVConfiguration::instance().cameraConfiguration;
}

/// Of the present side.
int& currentModeID() {
    return settings().isPhoto ? settings().photoMode : settings().videoMode;
}

}  // namespace

RVCaptureViewController::RVCaptureViewController()
    : modeList_(RVModeInfo::enabledModes()), captureController_(std::make_shared<RVCaptureController>(this)),
      sequences_([this](bool busy) {
          cameraView_->setUserInteractionEnabled(hasCamera_ && !busy);
          if (cameraView_->isUserInteractionEnabled())
              cameraView_->setControlsReady();
      }) {
    buttonStealer_.setDelegate(this);
}

RVCaptureViewController::~RVCaptureViewController() {
    base::logInfo("Release capture vc");
    RVKLocationManager::sharedInstance().stopLocate();
}

unsigned RVCaptureViewController::supportedOrientations() const {
    return ui::orientationMask(ui::Orientation::LandscapeLeft);
}

RVCaptureMBView& RVCaptureViewController::board() const {
    return *cameraView_->mbView();
}

void RVCaptureViewController::loadView() {
    const QRectF screen(0, 0, common::screenW(), common::screenH());
    auto ground = std::make_shared<ui::View>(screen);
    ground->setBackgroundColor(Qt::black);
    cameraView_ = ground->add<RVCaptureView>(screen, captureController_);
    setView(std::move(ground));

    av::AudioSession::instance().category = av::AudioSession::Category::Ambient;
    av::AudioSession::instance().mixesWithOthers = true;

    board().setDelegate(this);
    board().modeSelectView().setDelegate(this);
    registerActions();
    setCurMode(currentModeID());

    RVEventMgr::Register(
        this, [this] { updatePreviewFrame(); }, kRMKMediaSessionNewFrameSizeDidReceivedNotification);
    RVEventMgr::Register(
        this, [this](const base::Notification& details) { cameraView_->opView().updateDetailInfo(details.userInfo); },
        kRMKMediaSessionISOAndColorInfoDidReceivedNotification);
}

void RVCaptureViewController::registerActions() {
    const auto on = [this](RVActionID actionID, auto selector) {
        RVSequence::registerTarget(this, std::move(selector), actionID);
    };
    on(RVActionInitCamera, [this] { initCamera(); });
    on(RVActionSwitchPV, [this] {
        settings().isPhoto = !settings().isPhoto;
        switchMode(currentModeID());
    });
    on(RVActionChangeMode, [this](const QVariantMap& data) {
        switchMode(data.value(camera::kModeIDKey).toInt());
        mode_->finishChangeMode();
        updatePreviewFrame();
    });
    on(RVActionSwitchCamera, [this] {
        mode_->switchCamera();
        updatePreviewFrame();
    });
    on(RVActionChangeFlash, [this](const QVariantMap& data) {
        changeFlash(static_cast<camera::FlashChoice>(data.value(camera::kFlashTypeKey).toUInt()));
    });
    on(RVActionRandEffect, [this] { mode_->effects().randEffect(); });
    on(RVActionClearEffect, [this] { mode_->effects().clearEffect(); });
    on(RVActionStartRecord, [this] { mode_->startRecordingVideo(); });
    on(RVActionCancelWork, [this] { cancelWork(); });
    on(RVActionFinishWork, [this] { mode_->finishWork(); });
    on(RVActionUpdateFocusExposure, [this] { mode_->doFocusMetering(); });
}

void RVCaptureViewController::viewDidAppear(bool) {
    device::setIdleTimerDisabled(true);
    base::performAfter(this, kInitDelay, [this] { sendInitCommand(); });

    RVConfiguration& configuration = RVConfiguration::instance();
    if (!(configuration.firstMark & RVConfiguration::kCameraHasAppeared)) {
        configuration.firstMark |= RVConfiguration::kCameraHasAppeared;
        configuration.save();
    }
}

void RVCaptureViewController::viewWillDisappear(bool) {
    device::setIdleTimerDisabled(false);
}

void RVCaptureViewController::sendInitCommand() {
    commands::startUp();
    RVEventMgr::Register(
        this, [this] { appWillEnterBackground(); }, ui::kWillResignActive);
    RVEventMgr::Register(
        this, [this] { appDidEnterBackground(); }, ui::kDidEnterBackground);
    RVEventMgr::Register(
        this, [this] { appDidEnterForeground(); }, ui::kDidBecomeActive);
    RVKLocationManager::sharedInstance().startLocate();
}

void RVCaptureViewController::sceneWillBeLeft() {
    RVSequence::unregisterAll();
    RVEventMgr::Unregister(this);
    base::cancelPerforms(this);
    coverDelay_.stop();
    hasCamera_ = false;
    // A movie that is still being finished holds the saving of photos back, and this screen will not hear of its end.
    if (ui::Application::instance().isActive())
        RMKAsycPhoto::asycManager().resumeQueue();
}

void RVCaptureViewController::initCamera() {
    hasCamera_ = true;
    startModeControl();
}

void RVCaptureViewController::setCurMode(int modeID) {
    const auto entry = std::ranges::find(modeList_, settings().isPhoto ? modeID : RVPhotoModeNormal, &RVModeInfo::ID);
    if (!modeList_.empty())
        modeInfo_ = entry == modeList_.end() ? modeList_.back() : *entry;
    currentModeID() = modeInfo_.ID;
    RVConfiguration::instance().save();

    mode_ = camera::makeMode(modeInfo_.controlClassName());
    mode_->attach(captureController_, cameraView_->mbView());
    cameraView_->setCaptureModeControl(mode_);
    board().modeSelectView().setSelectedItem(settings().photoMode);
    allowModeButton(true);
}

void RVCaptureViewController::startModeControl() {
    mode_->enterMode();
    updatePreviewFrame();
    cameraView_->updateUI();
    mode_->isPhoto() ? buttonStealer_.fire() : buttonStealer_.invalidate();
}

void RVCaptureViewController::switchMode(int modeID) {
    // A key can arm the mode while the chooser is open.
    mode_->cancelWork();
    setCurMode(modeID);
    startModeControl();
    board().stopWork();
    board().enableCaptureBtn();
}

void RVCaptureViewController::updatePreviewFrame() {
    cameraView_->capturePreview().setCameraFrameSize(camera::frameSizeFor(RVConfiguration::instance()));
}

void RVCaptureViewController::changeFlash(camera::FlashChoice choice) {
    camera::applyFlashChoice(settings(), choice);
    RVConfiguration::instance().save();
    mode_->updateFlashConfiguration();
}

void RVCaptureViewController::cancelWork() {
    mode_->cancelWork();
    allowModeButton(true);
}

void RVCaptureViewController::allowModeButton(bool allowed) {
    allowed && mode_->isPhoto() ? board().enableModeBtn() : board().disableModeBtn();
}

void RVCaptureViewController::mbViewCaptureBtnPressed(RVCaptureMBView&) {
    mode_->captureButtonPressed();
    allowModeButton(mode_->isIdle());
}

void RVCaptureViewController::pressShutterKey() {
    if (cameraView_->isUserInteractionEnabled() && board().captureButton().isEnabled())
        mbViewCaptureBtnPressed(board());
}

image::Image RVCaptureViewController::mbViewImageForState(RVCaptureMBView&, bool pressed, bool forPhoto) {
    if (forPhoto)
        return rvImageNamed(pressed ? modeInfo_.photoBtnOn() : modeInfo_.photoBtn());
    return rvImageNamed(pressed ? modeInfo_.videoBtnOn() : modeInfo_.videoBtn());
}

std::vector<image::Image> RVCaptureViewController::mbViewAnimImagesForPhoto(RVCaptureMBView& board, bool forPhoto) {
    return {mbViewImageForState(board, false, forPhoto), mbViewImageForState(board, true, forPhoto)};
}

void RVCaptureViewController::modeSelectViewModeIsSelected(RVModeSelectView&, int modeID) {
    if (modeID == currentModeID() || modeID == RVPhotoModeNone)
        commands::closeModeChooser();
    else
        commands::changeMode(modeID);
}

void RVCaptureViewController::photoDidFinished() {
    ++RVConfiguration::instance().galleryConfiguration.tipNumber;
    board().newItemIsTaken();
    // A slow photo must not end a recording that has begun since.
    if (mode_->isPhoto() && mode_->photoFinish())
        allowModeButton(true);
}

void RVCaptureViewController::photoDidFailed() {
    if (mode_->isPhoto())
        mode_->photoFail();
    allowModeButton(true);
}

void RVCaptureViewController::videoDidFinished(bool saved) {
    mode_->videoFinish();
    if (!saved)
        return;
    ++RVConfiguration::instance().galleryConfiguration.tipNumber;
    if (mode_->modeControlView()->recording().videoTime() >= kShortestAnnouncedMovie)
        board().newItemIsTaken();
}

void RVCaptureViewController::sceneWillResignActive() {
    cameraView_->showCoverInAnim();
}

void RVCaptureViewController::appWillEnterBackground() {
    coverDelay_.stop();
    commands::closeCover();
    cancelWork();
    board().disableCaptureBtn();
}

void RVCaptureViewController::appDidEnterBackground() {
    RVKLocationManager::sharedInstance().stopLocate();
    commands::closeChooserAndPicker();
}

void RVCaptureViewController::appDidEnterForeground() {
    RVKLocationManager::sharedInstance().startLocate();
    coverDelay_.start(kReopenDelay, [this] { delayOpenCover(); });
    settings().focusPointOfInterest = settings().exposturePointOfInterest = {0.5, 0.5};
    mode_->updateFlashConfiguration();
}

void RVCaptureViewController::delayOpenCover() {
    captureController_->startCamera();
    board().enableCaptureBtn();
    commands::reopenCover();
    if (!settings().isPanorama())
        RMKAsycPhoto::asycManager().resumeQueue();
}
