#include "screens/camera/modes/tiltshift/RVCaptureTiltShiftModeControl.h"

#include "common/CaptureNotifications.h"
#include "effects/tiltshift/BlurMap.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "screens/camera/board/BoardNotifications.h"
#include "screens/camera/modes/Placement.h"
#include "screens/camera/session/RVCaptureController.h"

namespace {

using camera::TiltShiftShape;

constexpr auto kModeName = "Tilt-Shift";

/// All carry the mode's name, whatever the list calls them.
std::vector<RVSelectViewItem> enabledShapes() {
    std::vector<RVSelectViewItem> shapes;
    for (const QVariant& entry : base::readPlist(base::bundlePath("tiltshiftConfig.plist")).toList()) {
        if (RVSelectViewItem shape(entry.toMap()); shape.enabled) {
            shape.name = kModeName;
            shapes.push_back(std::move(shape));
        }
    }
    return shapes;
}

/// One that the chooser does not offer is shown as the first.
TiltShiftShape toShape(int stored) {
    const bool offered = stored >= 0 && stored <= static_cast<int>(TiltShiftShape::Rectangle);
    return offered ? static_cast<TiltShiftShape>(stored) : TiltShiftShape::LyingBand;
}

}  // namespace

RVCaptureTiltShiftModeControl::RVCaptureTiltShiftModeControl()
    : RVCaptureModeControl({.photoComponents = {.idle = kOpHome | kOpFlash | kOpTiltShiftShape},
                            .supportFrontCam = false,
                            .supportZoomGesture = false,
                            .supportAdjustFocus = false,
                            .supportAdjustExposure = false,
                            .supportEffect = false},
                           std::make_shared<RVCaptureTiltShiftModeControlView>()),
      tsModeInfo_(enabledShapes()) {
    view().setOperationDelegate(this);
    observer_.observe(kRMKMediaSessionNewFrameSizeDidReceivedNotification, [this](auto&) { applyZone(); });
    base::notifications().addObserver(this, kTiltShiftModeChanged, [this](const base::Notification& choice) {
        tiltShiftModeChanged(choice.userInfo.value(kChosenItemKey).toInt());
    });
}

RVCaptureTiltShiftModeControlView& RVCaptureTiltShiftModeControl::view() const {
    return static_cast<RVCaptureTiltShiftModeControlView&>(*modeControlView());
}

void RVCaptureTiltShiftModeControl::enterMode() {
    RVCaptureModeControl::enterMode();
    view().setTiltShiftMode(toShape(settings().tiltshitfMode));
}

void RVCaptureTiltShiftModeControl::updateEffectConfiguration() {
    captureController().setEffectID(camera::kTiltShiftEffectID);
    const auto shape = static_cast<size_t>(settings().tiltshitfMode);
    selectViewItemChanged(shape < tsModeInfo_.size() ? tsModeInfo_[shape].name : kModeName);
}

void RVCaptureTiltShiftModeControl::tiltShiftModeChanged(int shape) {
    settings().tiltshitfMode = shape;
    view().setTiltShiftMode(toShape(shape));
}

void RVCaptureTiltShiftModeControl::zoomValueChanged(double value) {
    RVCaptureModeControl::zoomValueChanged(value);
    applyZone();
}

void RVCaptureTiltShiftModeControl::zoneChanged(TiltShiftShape shape, const camera::SharpZone& zone) {
    shape_ = shape;
    zone_ = zone;
    applyZone();
}

void RVCaptureTiltShiftModeControl::applyZone() {
    // The whole frame is blurred, before anything is cropped.
    const QRectF visible = camera::visiblePartOfFrame(settings().zoomRate);
    const double size = zone_.size * visible.width() / effects::sharpShareOfBand(static_cast<int>(zone_.angle));
    captureController().updateTiltShiftSetting(
        static_cast<int>(shape_), camera::pointWithin(visible, zone_.position / 100) * 100, size, zone_.angle);
}

void RVCaptureTiltShiftModeControl::zoneChangeFinished() {
    focusPointChanged(zone_.focus);
    captureController().exposurePointChanged(zone_.focus);
    view().setFocusMarkPos(zone_.focus, zone_.focus);
    view().showFEMark();
}
