#include "common/ImageTools.h"

#include "platform/image/Canvas.h"

#include <array>

namespace common {
namespace {

using image::Image;
using enum image::Orientation;

/// What becomes of each orientation, in the order of their numbers.
using Retagging = std::array<image::Orientation, 8>;
constexpr Retagging kClockwise{Right, Left, Up, Down, RightMirrored, LeftMirrored, UpMirrored, DownMirrored};
constexpr Retagging kAnticlockwise{Left, Right, Down, Up, LeftMirrored, RightMirrored, DownMirrored, UpMirrored};
constexpr Retagging kLeftToRight{UpMirrored, DownMirrored, RightMirrored, LeftMirrored, Up, Down, Right, Left};
constexpr Retagging kTopToBottom{DownMirrored, UpMirrored, LeftMirrored, RightMirrored, Down, Up, Left, Right};

Image retagged(const Image& picture, const Retagging& table) {
    if (!picture)
        return {};
    return Image(picture.bitmap(), 1, table.at(static_cast<size_t>(picture.orientation())));
}

Image drawn(const Image& picture, const QRectF& target, QSizeF size, double scale = 1) {
    if (!picture)
        return {};
    image::Canvas canvas(size, scale);
    canvas.draw(picture, target);
    return canvas.finish();
}

Image drawnCentred(const Image& picture, double factor, QSizeF size) {
    QRectF target({}, picture.size() * factor);
    target.moveCenter(QRectF({}, size).center());
    return drawn(picture, target, size);
}

}  // namespace

Image rvResizableWithCapInsets(const Image& picture, const QMarginsF& caps, QSizeF newSize) {
    return drawn(picture.resizable(caps, image::Fill::Stretch), {{}, newSize}, newSize, picture.scale());
}

Image rotateImage90Clockwise(const Image& picture) {
    return retagged(picture, kClockwise);
}

Image rotateImage90CounterClockwise(const Image& picture) {
    return retagged(picture, kAnticlockwise);
}

Image flipImageHorizontal(const Image& picture) {
    return retagged(picture, kLeftToRight);
}

Image flipImageVertical(const Image& picture) {
    return retagged(picture, kTopToBottom);
}

Image rotateImageToOrientationUp(const Image& picture) {
    return picture ? Image(picture.upright().bitmap()) : Image();
}

Image scaleImage(const Image& picture, QSizeF size) {
    const QSizeF own = picture.size();
    if (picture && own.width() <= size.width() && own.height() <= size.height())
        return drawnCentred(picture, size.width() / own.width(), size);
    return scaleImageNew(picture, size);
}

Image scaleImageNew(const Image& picture, QSizeF size) {
    if (!picture)
        return {};
    const QSizeF own = picture.size();
    return drawnCentred(picture, std::max(size.width() / own.width(), size.height() / own.height()), size);
}

void scaleImageInBuffer(const Image& picture, void* buffer, QSize size, qsizetype rowBytes, bool needFlipY) {
    image::Canvas canvas(buffer, size, rowBytes);
    if (!canvas.isValid())
        return;
    canvas.painter().setCompositionMode(QPainter::CompositionMode_Source);
    canvas.draw(needFlipY ? flipImageVertical(picture) : picture);
}

Image cropImage(const Image& picture, const QRectF& cropRect) {
    // A fractional corner would resample, and so blur, the whole picture.
    return drawn(picture, {-cropRect.topLeft().toPoint(), QSizeF(picture.pixelSize())}, cropRect.size());
}

}  // namespace common
