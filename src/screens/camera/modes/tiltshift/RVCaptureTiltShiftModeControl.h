#pragma once

#include "screens/camera/MainThreadObserver.h"
#include "screens/camera/RVSelectViewItem.h"
#include "screens/camera/framework/RVCaptureModeControl.h"
#include "screens/camera/modes/tiltshift/RVCaptureTiltShiftModeControlView.h"

/// The miniature look. The preview only shades what lies around the sharp zone; the photo is blurred there when it is
/// saved. The shape is remembered, its place is not.
class RVCaptureTiltShiftModeControl : public RVCaptureModeControl, public RVTiltShiftOpDelegate {
public:
    RVCaptureTiltShiftModeControl();

    void enterMode() override;
    void zoomValueChanged(double value) override;

private:
    void updateEffectConfiguration() override;
    void tiltShiftModeChanged(int shape);
    void zoneChanged(camera::TiltShiftShape shape, const camera::SharpZone& zone) override;
    void zoneChangeFinished() override;
    void applyZone();

    RVCaptureTiltShiftModeControlView& view() const;

    /// By shape.
    std::vector<RVSelectViewItem> tsModeInfo_;
    camera::TiltShiftShape shape_ = camera::TiltShiftShape::LyingBand;
    camera::SharpZone zone_;
    camera::MainThreadObserver observer_{this};
};
