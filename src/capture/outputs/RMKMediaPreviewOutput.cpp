#include "capture/outputs/RMKMediaPreviewOutput.h"

#include "capture/editor/RMKMediaEditor.h"
#include "platform/av/Buffers.h"
#include "platform/gl/Director.h"
#include "platform/gl/RenderScope.h"
#include "platform/ui/Application.h"

namespace {

/// As much of the picture as fits, from the top left corner.
void copyInto(QImage& frame, const QImage& picture, bool flipX, bool flipY) {
    const QSize size = picture.size().boundedTo(frame.size());
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(flipY ? picture.height() - 1 - y : y));
        auto* to = reinterpret_cast<QRgb*>(frame.scanLine(y));
        if (flipX)
            std::reverse_copy(from + picture.width() - size.width(), from + picture.width(), to);
        else
            std::copy_n(from, size.width(), to);
    }
}

}  // namespace

RMKMediaPreviewOutput::~RMKMediaPreviewOutput() {
    const auto scope = gl::RenderScope::enterUnlessHeld();
    gl::Director::shared().cleanCurrentScene();
}

void RMKMediaPreviewOutput::setWriteBackToFrame(bool writeBack) {
    writeBackToFrame_ = writeBack;
    hasReadBack_ = false;
}

void RMKMediaPreviewOutput::doOutput(av::VideoFrame* frame) {
    gl::Director& director = gl::Director::shared();
    const auto shown = editor();
    if (!shown || !ui::Application::instance().isActive() || director.winSizeInPixels().isEmpty())
        return;
    const auto scope = gl::RenderScope::tryEnter();
    if (!scope)
        return;

    if (director.runningScene() != shown->editorScene()) {
        director.cleanCurrentScene();
        director.runWithScene(shown->editorScene());
    }
    if (writeBackToFrame_ && frame)
        drawAndWriteBack(frame->pixels);
    else
        director.drawScene();
}

void RMKMediaPreviewOutput::drawAndWriteBack(QImage& frame) {
    gl::Director& director = gl::Director::shared();
    const QSize window = director.winSizeInPixels();
    if (writeBackMemObject_.imageSize() != window) {
        writeBackMemObject_ = RMKMemObject(window);
        hasReadBack_ = false;
    }
    // While the director skips frames the movie repeats the last one, and never shows one without the effect.
    hasReadBack_ |= director.drawSceneAndReadPixels(writeBackMemObject_.mutableMem());
    if (!hasReadBack_)
        return;
    const RMKMemObject scaled = writeBackMemObject_.withScale(static_cast<float>(frame.width()) / window.width());
    copyInto(frame, scaled.image(), flipXForVideo_, !flipYForVideo_);  // GL hands back the bottom row first
}

QRectF RMKMediaPreviewOutput::fitableRvglBoundsFrom(const QRectF& bounds, QSizeF frameSize) {
    if (frameSize.isEmpty() || bounds == QRectF())
        return bounds;
    return {QPointF(), frameSize.scaled(bounds.size(), Qt::KeepAspectRatioByExpanding)};
}
