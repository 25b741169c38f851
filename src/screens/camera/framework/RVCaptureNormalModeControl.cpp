#include "screens/camera/framework/RVCaptureNormalModeControl.h"

#include "screens/camera/session/RVCaptureController.h"

RVCaptureNormalModeControl::RVCaptureNormalModeControl()
    : RVCaptureModeControl({
          .photoComponents = {.idle = camera::kUsualComponents | kOpMoreInfo},
          .videoComponents = {.idle = kOpHome | kOpTorch | kOpSwitchCamera | kOpRandomEffect | kOpEffectPicker,
                              .working = kOpTorch | kOpRandomEffect | kOpEffectName},
      }) {}

void RVCaptureNormalModeControl::enterMode() {
    RVCaptureModeControl::enterMode();
    captureController().setBroadcastISOInfo(true);
}
