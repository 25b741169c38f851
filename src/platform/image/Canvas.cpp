#include "platform/image/Canvas.h"

#include "platform/image/Codec.h"

#include <cmath>

namespace image {
namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;

QImage transparentBitmap(QSizeF pixels) {
    // Sizes come out of divisions: 480.0000001 means 480.
    constexpr double kNoise = 1e-4;
    const QSizeF whole(std::ceil(pixels.width() - kNoise), std::ceil(pixels.height() - kNoise));
    if (!isPlausibleSize(whole))
        return {};
    QImage bitmap(whole.toSize(), kFormat);
    bitmap.fill(Qt::transparent);
    return bitmap;
}

}  // namespace

Canvas::Canvas(QSizeF size, double scale)
    : bitmap_(transparentBitmap(size * scale)), bounds_({0, 0}, QSizeF(bitmap_.size()) / scale), scale_(scale) {
    begin();
}

Canvas::Canvas(void* pixels, QSize size, qsizetype bytesPerLine)
    : bitmap_(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine, kFormat), bounds_({0, 0}, size),
      borrowed_(true) {
    begin();
}

void Canvas::begin() {
    if (bitmap_.isNull() || !painter_.begin(&bitmap_))
        return;
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter_.scale(scale_, scale_);
}

void Canvas::fill(const QColor& color) {
    if (isValid())
        painter_.fillRect(bounds_, color);
}

void Canvas::mask(const Image& mask) {
    if (!isValid())
        return;
    painter_.save();
    painter_.setTransform(QTransform::fromScale(scale_, scale_));
    painter_.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    draw(mask);
    painter_.restore();
}

Image Canvas::finish() {
    if (isValid())
        painter_.end();
    return Image(borrowed_ ? bitmap_.copy() : std::move(bitmap_), scale_);
}

}  // namespace image
