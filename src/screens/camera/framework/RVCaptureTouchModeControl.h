#pragma once

#include "screens/camera/framework/RVCaptureModeControl.h"

/// Every tap on the preview takes a photo, except one that closes the picker or the mode chooser.
class RVCaptureTouchModeControl : public RVCaptureModeControl {
public:
    RVCaptureTouchModeControl();
};
