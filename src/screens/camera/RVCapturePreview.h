#pragma once

#include "platform/ui/View.h"

/// Shows the live picture: it borrows the director's one GL view, and scales it so that the camera's frame fills it.
class RVCapturePreview : public ui::View {
public:
    explicit RVCapturePreview(const QRectF& frame);

    /// Of the camera's frames, in pixels. An empty size, which is an unknown one, keeps the last.
    QSize cameraFrameSize() const { return frameSize_; }
    void setCameraFrameSize(QSize size);

private:
    /// Null on a machine without GL.
    std::shared_ptr<ui::View> glView_;
    QSize frameSize_{640, 480};
};
