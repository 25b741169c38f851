#pragma once

#include "capture/analysis/PMKDelegate.h"
#include "screens/camera/framework/RVCaptureModeControl.h"

class RVCapturePMKModeControlView;

/// The panorama. The capture button starts a sweep to the right, and the button or the engine ends it; whatever has
/// been swept is stitched and saved as a photo. Other photos are not saved during the sweep.
class RVCapturePMKModeControl : public RVCaptureModeControl, public PMKDelegate {
public:
    RVCapturePMKModeControl();

    void updateFlashConfiguration() override;
    /// Throws a running sweep away. One that is being stitched is still saved.
    void cancelWork() override;
    void finishWork() override;

private:
    void startWork() override;
    void stopWork() override;

    void pmkNewFrameInProcess(const image::Image& thumbnail) override;
    void pmkPostProcessStart() override;
    void pmkPostProcessFinish() override;
    void pmkProcessForceStop() override { stopWork(); }

    RVCapturePMKModeControlView& view() const;
};
