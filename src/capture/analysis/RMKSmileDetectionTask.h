#pragma once

#include "capture/analysis/RMKThirdPartyRunLoop.h"
#include "memory/RVMalloc.h"
#include "vision/face/FaceEngine.h"

namespace capture {

/// The turn that brings a frame of that camera upright.
device::Orientation turnForDetection(device::Orientation held, av::CameraPosition position, bool isiOS6);

/// A face in the upright frame as the camera screen expects it, from 0 to 1.
QRectF faceRectForDisplay(const ZQRect& face, QSize uprightFrame, device::Orientation held, bool mirrored);

}  // namespace capture

/// Finds faces and their smiles, and posts kRMKMediaSessionFaceDetectRectDidReceivedNotification after each run.
class RMKSmileDetectionTask : public RMKThirdPartyTask {
public:
    RMKSmileDetectionTask();

    void action() override;

private:
    /// The engine follows faces from frame to frame, so it starts afresh when any of this changes.
    struct Setup {
        QSize size;
        av::CameraPosition position;
        bool operator==(const Setup&) const = default;
    };

    bool prepareEngine(const Setup& setup);

    memory::Block workBuffer_;
    ZQFDHandle fdLibHandle_;
    ZQFDParam fdParam_;
    std::optional<Setup> setup_;
    bool isEngineReady_ = false;
    std::vector<std::uint8_t> gray_;
};
