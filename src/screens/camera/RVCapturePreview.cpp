#include "screens/camera/RVCapturePreview.h"

#include "capture/RMKMediaSessionConfig.h"
#include "platform/gl/Director.h"
#include "platform/gl/View.h"

RVCapturePreview::RVCapturePreview(const QRectF& frame) : View(frame), glView_(gl::Director::shared().view()) {
    setClipsToBounds(true);
    if (glView_)
        addSubview(glView_);
}

void RVCapturePreview::setCameraFrameSize(QSize size) {
    if (!size.isEmpty())
        frameSize_ = size;
    if (!glView_)
        return;
    const QSizeF drawn = QSizeF(frameSize_) * (RMKMediaSessionConfig::isOptimizedForPreview() ? 0.5 : 1.0);
    glView_->setBounds({{0, 0}, drawn});
    glView_->setTransform(ui::scaling(std::max(width() / drawn.width(), height() / drawn.height())));
    glView_->setCenter(bounds().center());
}
