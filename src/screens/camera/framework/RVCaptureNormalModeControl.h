#pragma once

#include "screens/camera/framework/RVCaptureModeControl.h"

/// The plain camera with the full top bar, and the only mode that records movies.
class RVCaptureNormalModeControl : public RVCaptureModeControl {
public:
    RVCaptureNormalModeControl();

    void enterMode() override;
};
