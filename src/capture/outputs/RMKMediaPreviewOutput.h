#pragma once

#include "capture/RMKMemObject.h"
#include "capture/outputs/RMKMediaOutput.h"

/// Draws the editor's scene into the director's view. Main thread; it drops a frame rather than wait for a save.
class RMKMediaPreviewOutput : public RMKMediaOutput {
public:
    RMKMediaPreviewOutput() : RMKMediaOutput(Type::Preview) {}
    /// Waits for the render lock.
    ~RMKMediaPreviewOutput() override;

    /// While on, the drawn picture replaces the pixels of the camera's frame, so that a movie shows the effect.
    bool writeBackToFrame() const { return writeBackToFrame_; }
    void setWriteBackToFrame(bool writeBack);
    void setFlipXForVideo(bool flip) { flipXForVideo_ = flip; }
    void setFlipYForVideo(bool flip) { flipYForVideo_ = flip; }

    void doOutput(av::VideoFrame* frame) override;

    /// The rectangle at the origin that covers `bounds` and has the frame's proportions.
    static QRectF fitableRvglBoundsFrom(const QRectF& bounds, QSizeF frameSize);

private:
    void drawAndWriteBack(QImage& frame);

    RMKMemObject writeBackMemObject_;
    bool hasReadBack_ = false;
    bool writeBackToFrame_ = false;
    bool flipXForVideo_ = false;
    bool flipYForVideo_ = false;
};
