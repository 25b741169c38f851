#include "screens/camera/RVCaptureView.h"

#include "common/RVEventMgr.h"
#include "frame/RVConfiguration.h"
#include "screens/camera/RVCameraAnimationView.h"
#include "screens/camera/RVCapturePreview.h"
#include "screens/camera/actions/RVSequence.h"
#include "screens/camera/board/RVCaptureMBView.h"
#include "screens/camera/board/RVCaptureOpView.h"
#include "screens/camera/framework/RVCaptureModeControl.h"
#include "screens/camera/framework/RVCaptureModeControlView.h"
#include "screens/camera/session/CaptureRules.h"
#include "screens/camera/session/RVCaptureController.h"

namespace {

using Cover = RVCameraAnimationView::Status;

constexpr double kTopBarInset = 74;
constexpr double kPickerDepth = 185;
constexpr double kBoardWidth = 180;
/// How much of the board is on the screen at rest: its strip, but not the mode chooser.
constexpr double kBoardShownWidth = 67.5;
constexpr double kBoardSlide = 90;
/// Of the controls while the camera starts: as dim as a disabled button.
constexpr double kStartingAlpha = 0.35;
constexpr double kReadyFade = 0.3;

const RVCameraConfiguration& settings() {
    return RVConfiguration::instance().cameraConfiguration;
}

}  // namespace

RVCaptureView::RVCaptureView(const QRectF& frame, Weak<RVCaptureController> captureController)
    : RVOrientationView(frame), captureController_(std::move(captureController)),
      opView_(add<RVCaptureOpView>(QRectF(0, 0, width() - kTopBarInset, height()))),
      selectView_(add<RVSelectView>(QRectF(0, 0, width(), kPickerDepth))), cover_(add<RVCameraAnimationView>(bounds())),
      mbView_(add<RVCaptureMBView>(QRectF(0, 0, kBoardWidth, height()))) {
    setClipsToBounds(true);
    setUserInteractionEnabled(false);
    opView_->setAlpha(kStartingAlpha);
    mbView_->setAlpha(kStartingAlpha);
    setPickerShown(false);
    mbView_->setGalleryNewItemNum(RVConfiguration::instance().galleryConfiguration.tipNumber);

    registerActions();
    RVEventMgr::Register(
        this, [this] { updateOrientation(); }, device::kOrientationDidChange);
    updateOrientation(false);
}

void RVCaptureView::registerActions() {
    const auto on = [this](RVActionID actionID, std::function<void()> selector) {
        RVSequence::registerTarget(this, std::move(selector), actionID);
    };
    on(RVActionOperationViewFadeOut, [this] { opView_->componentsHidden(); });
    on(RVActionOperationViewFadeIn, [this] { opView_->showComponents(); });
    on(RVActionModeControlViewFadeOut, [this] { modeControlView_->hideComponents(); });
    on(RVActionModeControlViewFadeIn, [this] { modeControlView_->showComponents(); });
    on(RVActionSelectViewMoveIn, [this] { setPickerShown(true); });
    on(RVActionSelectViewMoveOut, [this] { setPickerShown(false); });
    on(RVActionModeSelectViewMoveIn, [this] { slideMainBoard(-kBoardSlide); });
    on(RVActionModeSelectViewMoveOut, [this] { slideMainBoard(0); });
    on(RVActionCameraCoverIn, [this] { showCoverInAnim(); });
    on(RVActionCameraCoverOut, [this] { cover_->setStatus(Cover::Open); });
    on(RVActionUpdateUI, [this] { updateUI(); });
}

RVCapturePreview& RVCaptureView::capturePreview() {
    if (!capturePreview_) {
        capturePreview_ = std::make_shared<RVCapturePreview>(bounds());
        insertSubviewBelow(capturePreview_, *opView_);
    }
    return *capturePreview_;
}

void RVCaptureView::setCaptureModeControl(const std::shared_ptr<RVCaptureModeControl>& mode) {
    mode_ = mode;
    selectView_->setDelegate(&mode->effects());
    selectView_->setDataSource(&mode->effects());
    if (modeControlView_)
        modeControlView_->removeFromSuperview();
    modeControlView_ = mode->modeControlView();
    opView_->insertSubview(modeControlView_, 0);

    opView_->setFlashBtnState(static_cast<int>(camera::flashChoiceOf(settings())));
    opView_->setFrontFlashOn(settings().isFrontFlashOn);
    opView_->updateMoreInfoBtnStatus();
    opView_->setTSMode(settings().tiltshitfMode);
    opView_->setCSMode(settings().colorSplashMode);
    mbView_->updateResoucesFromDelegate();
    updateUI();
}

void RVCaptureView::updateUI() {
    mbView_->setIsPhoto(mode_->isPhoto());
    // The picker is brought up to date whenever it comes in.
    if (isPickerShown_)
        showCurrentEffectInPicker();
    opView_->setComponentsMask(mode_->supportedOpComponents());
    opView_->updateUI();
}

void RVCaptureView::showCurrentEffectInPicker() {
    selectView_->setCurCategoryWithCategaryName(settings().effectCategoryName);
    selectView_->setCurItemID(settings().curEffectID());
    selectView_->updateCategoryForSelectedItem();
    selectView_->updateUI();
}

void RVCaptureView::showCoverInAnim() {
    cover_->setHidden(false);
    cover_->setStatus(Cover::Closed);
}

void RVCaptureView::setControlsReady() {
    if (std::exchange(controlsReady_, true))
        return;
    ui::animate(kReadyFade, [this] {
        opView_->setAlpha(1);
        mbView_->setAlpha(1);
    });
}

void RVCaptureView::controlAnimationWillStart(const RVAction& action) {
    opView_->updateUI();
    if (action.actionID() == RVActionSelectViewMoveIn) {
        selectView_->setSelectTarget(
            static_cast<RVSelectTarget>(action.data().value(camera::kSelectTargetKey).toInt()));
        showCurrentEffectInPicker();
    }
    if (action.actionID() == RVActionSelectViewMoveIn || action.actionID() == RVActionModeSelectViewMoveIn) {
        captureController_.notify(&RVCaptureController::startSkipFrame);
        modeControlView_->setTouchToHideSelectView(true);
    }
}

void RVCaptureView::controlAnimationDidStop(const RVAction& action) {
    switch (action.actionID()) {
    case RVActionCameraCoverOut: cover_->setHidden(cover_->status() == Cover::Open); break;
    case RVActionModeSelectViewMoveIn: mbView_->modeSelectViewDidShow(); break;
    case RVActionModeSelectViewMoveOut: mbView_->modeSelectViewDidHide(); [[fallthrough]];
    case RVActionSelectViewMoveOut: captureController_.notify(&RVCaptureController::stopSkipFrame); break;
    default: break;
    }
}

void RVCaptureView::setPickerShown(bool shown) {
    isPickerShown_ = shown;
    placePicker();
    slideMainBoard(shown ? kBoardSlide : 0);
}

void RVCaptureView::placePicker() {
    const device::Orientation held = currentOrientation();
    // Of its middle, beyond the edge that it lies along.
    const double beyond = (isPickerShown_ ? -kPickerDepth : kPickerDepth) / 2;
    selectView_->setBounds({0, 0, device::isLandscape(held) ? width() : height(), kPickerDepth});
    if (!device::isLandscape(held))
        selectView_->setCenter({width() + beyond, height() / 2});
    else
        selectView_->setCenter({width() / 2, held == device::Orientation::LandscapeLeft ? height() + beyond : -beyond});
}

void RVCaptureView::slideMainBoard(double distance) {
    mbView_->setOrigin({width() - kBoardShownWidth + distance, 0});
}

void RVCaptureView::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    RVOrientationView::updateOrientationFrom(from, to, animated);
    mbView_->updateOrientationFrom(from, to, animated);
    opView_->updateOrientationFrom(from, to, animated);
    if (modeControlView_)
        modeControlView_->updateOrientation(animated);
    placePicker();
    selectView_->updateOrientationFrom(from, to, false);
}
