#pragma once

#include "screens/camera/framework/RVCaptureModeControl.h"

class RVCaptureColorSplashModeControlView;

/// Removes one colour from the picture, or keeps that colour alone. The camera layer takes it from under the circle
/// in every frame, until the user locks it.
class RVCaptureColorSplashModeControl : public RVCaptureModeControl {
public:
    RVCaptureColorSplashModeControl();

    void enterMode() override;
    void switchCamera() override;

private:
    void updateEffectConfiguration() override;
    void colorSplashPosChanged(QPointF point);
    void colorSplashModeChanged(int mode);
    void lockStatusChanged();

    RVCaptureColorSplashModeControlView& view() const;
};
