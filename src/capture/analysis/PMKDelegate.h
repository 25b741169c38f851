#pragma once

namespace image {
class Image;
}

/// Follows a panorama's sweep, on the main thread.
class PMKDelegate {
public:
    /// A frame was kept. The thumbnail has two pixels for each point of the size that was asked for.
    virtual void pmkNewFrameInProcess(const image::Image& /*thumbnail*/) {}
    /// The sweep has been recognised as going right, which is direction 3.
    virtual void pmkChooseMotionDir(int /*direction*/) {}
    /// The vertical drift since the last kept frame, in sixteenths of the frame's long side.
    virtual void pmkUpdateOffset(float /*offset*/) {}
    /// From within stopPMK() and cancelPMK().
    virtual void pmkPostProcessStart() {}
    /// Follows every stopPMK(), even when there was nothing to stitch.
    virtual void pmkPostProcessFinish() {}
    /// The sweep is complete or has gone astray, and the delegate is to stop it.
    virtual void pmkProcessForceStop() {}

protected:
    ~PMKDelegate() = default;
};
