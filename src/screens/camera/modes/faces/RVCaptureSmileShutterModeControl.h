#pragma once

#include "platform/base/Timer.h"
#include "screens/camera/MainThreadObserver.h"
#include "screens/camera/framework/RVCaptureModeControl.h"

namespace camera {
class FaceMarks;
}

/// Once armed, frames the faces in the preview and takes one photo when any of them smiles.
class RVCaptureSmileShutterModeControl : public RVCaptureModeControl {
public:
    RVCaptureSmileShutterModeControl();

private:
    void startWork() override;
    void resetWork() override;
    void smileUpdated(const QVariantMap& detection);
    void delayCapture();

    camera::FaceMarks& marks() const;

    base::Timer captureDelay_{this};
    camera::MainThreadObserver observer_{this};
};
