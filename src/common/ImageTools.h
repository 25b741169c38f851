#pragma once

#include "platform/image/Image.h"

/// A picture of the bundle; null for an empty name.
inline image::Image rvImageNamed(const QString& name) {
    return image::Image::named(name);
}

/// Each of these gives the null picture for the null picture, and works on any thread.
namespace common {

/// The picture drawn at the new size in points, with its caps unstretched.
image::Image rvResizableWithCapInsets(const image::Image& picture, const QMarginsF& caps, QSizeF newSize);

/// These four change only the orientation tag: the result shares the bitmap, at scale 1.
image::Image rotateImage90Clockwise(const image::Image& picture);
image::Image rotateImage90CounterClockwise(const image::Image& picture);
image::Image flipImageHorizontal(const image::Image& picture);
image::Image flipImageVertical(const image::Image& picture);

/// The pixels as they are shown, at scale 1.
image::Image rotateImageToOrientationUp(const image::Image& picture);

/// Exactly that size, with the picture centred: a smaller one is brought to the width, any other covers it.
image::Image scaleImage(const image::Image& picture, QSizeF size);
/// Exactly that size, with the picture centred and covering it.
image::Image scaleImageNew(const image::Image& picture, QSizeF size);

/// Stretches the upright picture over the caller's premultiplied BGRA pixels.
void scaleImageInBuffer(const image::Image& picture, void* buffer, QSize size, qsizetype rowBytes, bool needFlipY);

/// The part inside a rectangle of upright pixels.
image::Image cropImage(const image::Image& picture, const QRectF& cropRect);

}  // namespace common
