#include "platform/gl/Surface.h"

#include <cstring>

namespace gl {
namespace {

void copyRowsReversed(const void* bottomUp, QImage& picture) {
    const auto* row = static_cast<const uchar*>(bottomUp);
    for (int y = picture.height() - 1; y >= 0; --y, row += picture.bytesPerLine())
        std::memcpy(picture.scanLine(y), row, picture.bytesPerLine());
}

}  // namespace

void Surface::resize(QSize pixels) {
    if (pixels == size())
        return;
    framebuffer_.reset();
    if (pixels.isEmpty())
        return;
    if (Framebuffer made(std::make_shared<Texture>(nullptr, PixelFormat::BGRA8888, pixels)); made.isComplete())
        framebuffer_ = std::move(made);
}

void Surface::present(const void* readBack) {
    if (!framebuffer_ || !presenter_)
        return;
    std::swap(pictures_[0], pictures_[1]);
    QImage& picture = pictures_[0];
    if (picture.size() != size() || !picture.isDetached())
        picture = QImage(size(), QImage::Format_RGB32);
    if (readBack)
        copyRowsReversed(readBack, picture);
    else
        framebuffer_->readUpright(picture);
    presenter_(picture);
}

}  // namespace gl
