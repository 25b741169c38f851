#include "screens/camera/modes/splash/RVCaptureColorSplashModeControl.h"

#include "platform/base/NotificationCenter.h"
#include "screens/camera/board/BoardNotifications.h"
#include "screens/camera/modes/Placement.h"
#include "screens/camera/modes/splash/RVCaptureColorSplashModeControlView.h"
#include "screens/camera/session/RVCaptureController.h"

namespace {

// The effects of the chooser's two items.
constexpr int kRemoveColorEffectID = 75;
constexpr int kKeepColorEffectID = 63;

constexpr unsigned kComponents = kOpHome | kOpFlash | kOpSwitchCamera | kOpColorSplashLock | kOpColorSplashMode;
constexpr QPointF kMiddle{0.5, 0.5};

}  // namespace

RVCaptureColorSplashModeControl::RVCaptureColorSplashModeControl()
    : RVCaptureModeControl(
          {.photoComponents = {.idle = kComponents}, .supportAdjustFocus = false, .supportAdjustExposure = false},
          std::make_shared<RVCaptureColorSplashModeControlView>()) {
    view().onColorSplashPosChanged(base::tied(this, [this](QPointF point) { colorSplashPosChanged(point); }));
    base::notifications().addObserver(this, kColorSplashLockStatusChanged, [this] { lockStatusChanged(); });
    base::notifications().addObserver(this, kColorSplashModeChanged, [this](const base::Notification& choice) {
        colorSplashModeChanged(choice.userInfo.value(kChosenItemKey).toInt());
    });
}

RVCaptureColorSplashModeControlView& RVCaptureColorSplashModeControl::view() const {
    return static_cast<RVCaptureColorSplashModeControlView&>(*modeControlView());
}

void RVCaptureColorSplashModeControl::enterMode() {
    RVCaptureModeControl::enterMode();
    colorSplashPosChanged(kMiddle);
    captureController().setBroadcastColorSplashInfo(true);
    view().setColorSplashLocked(settings().colorSplashLocked);
}

void RVCaptureColorSplashModeControl::switchCamera() {
    if (!settings().colorSplashLocked)
        view().setColorSplashLocked(false);
    RVCaptureModeControl::switchCamera();
}

void RVCaptureColorSplashModeControl::updateEffectConfiguration() {
    captureController().setEffectID(settings().colorSplashMode == 1 ? kKeepColorEffectID : kRemoveColorEffectID);
    captureController().setDecolorLock(settings().colorSplashLocked, settings().colorSplashColor);
}

void RVCaptureColorSplashModeControl::colorSplashPosChanged(QPointF point) {
    settings().colorSplashPos = point;
    // The layer allows for the zoom itself.
    captureController().operationColorTouchChanged(camera::pointWithin(camera::visiblePartOfFrame(1), point));
}

void RVCaptureColorSplashModeControl::colorSplashModeChanged(int mode) {
    settings().colorSplashMode = mode;
    updateEffectConfiguration();
    // A new effect brings a point of its own.
    colorSplashPosChanged(settings().colorSplashPos);
}

void RVCaptureColorSplashModeControl::lockStatusChanged() {
    captureController().setDecolorLock(settings().colorSplashLocked, settings().colorSplashColor);
    view().setColorSplashLocked(settings().colorSplashLocked);
}
