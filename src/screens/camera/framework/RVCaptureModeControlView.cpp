#include "screens/camera/framework/RVCaptureModeControlView.h"

#include "common/ViewTools.h"
#include "frame/RVConfiguration.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gestures.h"
#include "screens/camera/actions/Commands.h"
#include "screens/camera/board/BoardNotifications.h"
#include "screens/camera/board/Decor.h"
#include "screens/camera/framework/RVCaptureModeControl.h"
#include "screens/camera/framework/RecordingOverlay.h"

#include <numeric>

namespace {

namespace commands = camera::commands;

constexpr double kMoveDuration = 0.5;
constexpr double kTipWidth = 600;
constexpr double kTipRadius = 14;
constexpr QSizeF kTipPadding{40, 18};

/// Near the edge that is lowest as the device is held.
QPointF tipCenter(device::Orientation held) {
    switch (held) {
    case device::Orientation::Portrait: return {829, 384};
    case device::Orientation::PortraitUpsideDown: return {120, 384};
    case device::Orientation::LandscapeRight: return {474, 120};
    default: return {474, 648};
    }
}

}  // namespace

RVCaptureModeControlView::RVCaptureModeControlView()
    : RVOrientationView(kFrame), fewOpView_(add<RVFEWOpView>(bounds())),
      recording_(add<camera::RecordingOverlay>(bounds())),
      zoomBar_(add<RVZoomBar>(camera::rectAround({512, 40}, {300, 50}))),
      modeTip_(camera::addPlate(*this, camera::rectAround(tipCenter(currentOrientation()), {0, 0}), kTipRadius)),
      modeTipLabel_(modeTip_->add<ui::Label>()) {
    fewOpView_->setDelegate(this);
    recording_->pauseButton().onTap(this, [this] { videoPauseBtnPressed(); });
    zoomBar_->setDelegate(this);
    base::notifications().addObserver(this, kShowMoreInfoNotify, [this] { zoomBar_->hideZoomBar(); });

    modeTipLabel_->setFont(ui::font(24));
    modeTipLabel_->setAlignment(Qt::AlignHCenter);
    modeTipLabel_->setNumberOfLines(0);
    modeTipLabel_->setTextShadow(QColor(40, 40, 40), {1, 1});

    pinch_ = addGesture<ui::PinchGesture>(this, [this](ui::PinchGesture& pinch) { pinchZoomAction(pinch); });
    pinch_->setEnabled(false);
    addSwipe(ui::SwipeGesture::kRight | ui::SwipeGesture::kUp, &RVCaptureModeControl::nextEffect);
    addSwipe(ui::SwipeGesture::kLeft | ui::SwipeGesture::kDown, &RVCaptureModeControl::preEffect);
    setSwipesEnabled(false);
}

void RVCaptureModeControlView::addSwipe(unsigned directions, void (RVCaptureModeControl::*step)()) {
    const auto swipe = addGesture<ui::SwipeGesture>(this, [this, step](auto&) { modeControl_.notify(step); });
    swipe->setDirections(directions);
    swipes_.push_back(swipe);
}

void RVCaptureModeControlView::setSwipesEnabled(bool enabled) {
    for (const auto& swipe : swipes_)
        swipe->setEnabled(enabled);
}

void RVCaptureModeControlView::enableEffectGesturePanel(bool enabled) {
    isEffectGestureEnabled_ = enabled;
    setSwipesEnabled(enabled);
}

void RVCaptureModeControlView::hideComponent(const std::shared_ptr<ui::View>& view) {
    if (view->alpha() == 0)
        return;
    view->setAlpha(0);
    hiddenComponents_.push_back(view);
}

void RVCaptureModeControlView::hideComponents() {
    hideComponent(recording_);
    hideComponent(fewOpView_);
    hideComponent(modeTip_);
    zoomBar_->hideZoomBar();
}

void RVCaptureModeControlView::showComponents() {
    for (const auto& view : std::exchange(hiddenComponents_, {}))
        view->setAlpha(1);
    zoomBar_->showZoomBar();
}

void RVCaptureModeControlView::setModeTip(const QString& text) {
    const QSizeF size = ui::textSize(text, modeTipLabel_->font(), kTipWidth);
    modeTip_->setBounds({{0, 0}, text.isEmpty() ? QSizeF(0, 0) : size + kTipPadding});
    modeTipLabel_->setFrame(camera::rectAround(modeTip_->bounds().center(), {kTipWidth, size.height()}));
    modeTipLabel_->setText(text);
}

void RVCaptureModeControlView::setTipIsHidden(bool hidden) {
    modeTip_->setHidden(hidden);
}

void RVCaptureModeControlView::setFocusSupported(bool focus, bool exposure) {
    fewOpView_->setEnableManipulateFocus(focus);
    fewOpView_->setEnableManipulateExposure(exposure);
    enableFEWOpView(focus || exposure);
}

void RVCaptureModeControlView::setFocusMarkPos(QPointF focus, QPointF exposure) {
    const QTransform toView = QTransform::fromScale(width(), height());
    fewOpView_->setFocusMarkPos(toView.map(focus));
    fewOpView_->setExposureMarkPos(toView.map(exposure));
}

void RVCaptureModeControlView::doFocus(QPointF point) {
    modeControl_.notify(&RVCaptureModeControl::focusPointChanged, normalized(point));
}

void RVCaptureModeControlView::doExposure(QPointF point) {
    modeControl_.notify(&RVCaptureModeControl::exposurePointChanged, normalized(point));
}

void RVCaptureModeControlView::doFocusAndExposure(QPointF point) {
    modeControl_.notify(&RVCaptureModeControl::fePointChanged, normalized(point));
}

void RVCaptureModeControlView::fewViewVisibleChanged(RVFEWOpView&, bool visible) {
    if (visible)
        commands::closePicker();
}

void RVCaptureModeControlView::fewViewStartAction(RVFEWOpView&, bool started) {
    if (!isZoomGestureEnabled_)
        return;
    pinch_->setEnabled(!started);
    commands::updateUI();
}

void RVCaptureModeControlView::fewViewFePosChanged(RVFEWOpView&, QPointF point) {
    modeControl_.notify(&RVCaptureModeControl::fePointChanged, point);
    commands::updateUI();
}

void RVCaptureModeControlView::fewViewFocusPosChanged(RVFEWOpView&, QPointF point) {
    modeControl_.notify(&RVCaptureModeControl::focusPointChanged, point);
    commands::updateUI();
}

void RVCaptureModeControlView::fewViewExposurePosChanged(RVFEWOpView&, QPointF point) {
    modeControl_.notify(&RVCaptureModeControl::exposurePointChanged, point);
    commands::updateUI();
}

void RVCaptureModeControlView::enableZoomBar(bool bar, bool gesture) {
    zoomBar_->setHidden(!bar);
    isZoomGestureEnabled_ = gesture;
    pinch_->setEnabled(bar && gesture);
}

void RVCaptureModeControlView::zoomBarValueChanged(RVZoomBar&, double value) {
    modeControl_.notify(&RVCaptureModeControl::zoomValueChanged, value);
}

void RVCaptureModeControlView::pinchZoomAction(ui::PinchGesture& pinch) {
    using State = ui::PinchGesture::State;
    if (pinch.state() == State::Began) {
        pinchStartZoom_ = zoomBar_->zoomValue();
        base::logInfo("pinch start zoom %f", pinchStartZoom_);
        zoomBar_->showZoomBar();
        zoomBar_->stopAutoHide();
        commands::updateUI();
        return;
    }
    // The range is short, so the zoom follows the fingers at half their pace.
    zoomBar_->setZoomValue(pinchStartZoom_ * std::midpoint(1.0, pinch.scale()));
    zoomBarValueChanged(*zoomBar_, zoomBar_->zoomValue());
    if (pinch.state() != State::Changed)
        zoomBar_->startAutoHide();
}

void RVCaptureModeControlView::videoPauseBtnPressed() {
    if (const auto mode = modeControl_.lock())
        mode->isRecordingPaused() ? mode->resumeRecordingVideo() : mode->pauseRecordingVideo();
}

void RVCaptureModeControlView::touchesBegan(const ui::Touches&) {
    if (const auto mode = modeControl_.lock(); mode && mode->isIdle())
        commands::closeChooserAndPicker();
}

void RVCaptureModeControlView::touchesEnded(const ui::Touches& touches) {
    touchToHideSelectView_ = false;
    if (RVConfiguration::instance().videoPause && !recording_->pauseButton().isHidden() &&
        RVFEWOpView::kTapArea.contains(touches.front()->location(this)))
        videoPauseBtnPressed();
}

void RVCaptureModeControlView::touchesCancelled(const ui::Touches&) {
    touchToHideSelectView_ = false;
}

void RVCaptureModeControlView::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    RVOrientationView::updateOrientationFrom(from, to, animated);
    ui::animateIf(animated, kMoveDuration, [&] { modeTip_->setCenter(tipCenter(to)); });
    common::updateOrientation(*modeTip_, from, to, animated);
    recording_->updateOrientationFrom(from, to, animated);
    zoomBar_->updateOrientationFrom(from, to, animated);
    fewOpView_->updateOrientationFrom(from, to, animated);
}
