#include "platform/image/Image.h"

#include "platform/image/Canvas.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <mutex>
#include <utility>

namespace image {
namespace {

constexpr int kBytesPerPixel = 4;

/// How many device pixels the painter gives to one of its units, along each axis.
QSizeF density(const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    return {std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())};
}

QImage turned(QImage bitmap, Orientation orientation) {
    // A mirror and a plain turn are each exact and quick; Qt would resample for the two as one transform.
    QTransform transform = uprightTransform(orientation, {0, 0});
    if (transform.determinant() < 0) {
        bitmap.mirror(true, false);
        transform.scale(-1, 1);
    }
    return bitmap.transformed(transform);
}

/// The four lines that cut a length into cap, middle and cap. Caps that do not fit shrink alike.
std::array<double, 4> cuts(double start, double length, double before, double after) {
    const double shrink = before + after > length ? length / (before + after) : 1;
    return {start, start + before * shrink, start + length - after * shrink, start + length};
}

/// Repeats the part `source` of a bitmap over `target`, each repeat being `tile` large.
void drawTiles(QPainter& painter, const QRectF& target, const QImage& bitmap, const QRectF& source, QSizeF tile) {
    const QRect part = source.toAlignedRect() & bitmap.rect();
    QBrush brush(part == bitmap.rect() ? bitmap : bitmap.copy(part));
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(tile.width() / part.width(), tile.height() / part.height()));
    painter.setBrushOrigin(0, 0);
    painter.fillRect(target, brush);
}

}  // namespace

/// A bitmap, and the upright and reduced copy of it that was last drawn.
class Image::Pixels {
public:
    explicit Pixels(QImage bitmap) : full_(std::move(bitmap)) {}

    const QImage& full() const { return full_; }

    /// The upright bitmap, halved as often as leaves it at least `needed` large. Qt's painter interpolates between
    /// four pixels only, so it would be both slow and grainy with more.
    QImage forDrawing(Orientation orientation, QSizeF needed) const {
        constexpr double kTolerance = 0.999;
        needed = (needed * kTolerance).expandedTo({1, 1});
        if (isSideways(orientation))
            needed.transpose();
        QSize size = full_.size();
        while (size.width() / 2 >= needed.width() && size.height() / 2 >= needed.height())
            size = {size.width() / 2, size.height() / 2};
        if (size == full_.size() && orientation == Orientation::Up)
            return full_;

        const std::scoped_lock lock(mutex_);
        if (const std::pair key(size, orientation); std::exchange(copyKey_, key) != key)
            copy_ = turned(full_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), orientation);
        return copy_;
    }

private:
    const QImage full_;
    mutable std::mutex mutex_;
    mutable std::pair<QSize, Orientation> copyKey_;
    mutable QImage copy_;
};

Image::Image(QImage bitmap, double scale, Orientation orientation) {
    bitmap.convertTo(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (bitmap.isNull())
        return;
    bitmap.setDevicePixelRatio(1);
    pixels_ = std::make_shared<Pixels>(std::move(bitmap));
    scale_ = scale;
    orientation_ = orientation;
}

Image Image::fromPixels(const void* pixels, QSize size, qsizetype bytesPerLine) {
    if (!pixels)
        return {};
    const QImage borrowed(static_cast<const uchar*>(pixels), size.width(), size.height(),
                          bytesPerLine ? bytesPerLine : qsizetype(size.width()) * kBytesPerPixel,
                          QImage::Format_ARGB32_Premultiplied);
    return Image(borrowed.copy());
}

const QImage& Image::bitmap() const {
    static const QImage none;
    return pixels_ ? pixels_->full() : none;
}

QSizeF Image::size() const {
    return QSizeF(pixelSize()) / scale_;
}

QSize Image::pixelSize() const {
    return isSideways(orientation_) ? bitmap().size().transposed() : bitmap().size();
}

Image Image::withOrientation(Orientation orientation) const {
    Image result = *this;
    result.orientation_ = orientation;
    return result;
}

Image Image::upright() const {
    if (orientation_ == Orientation::Up)
        return *this;
    return Image(turned(bitmap(), orientation_), scale_).resizable(caps_, fill_);
}

Image Image::resized(QSize pixels) const {
    if (isNull())
        return {};
    const QSize stored = isSideways(orientation_) ? pixels.transposed() : pixels;
    return Image(bitmap().scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 1, orientation_).upright();
}

Image Image::masked(const Image& mask) const {
    Canvas canvas(size(), scale_);
    canvas.draw(resizable({}, Fill::Stretch));
    canvas.mask(mask);
    return canvas.finish();
}

Image Image::tinted(const QColor& color) const {
    Canvas canvas(size(), scale_);
    canvas.fill(color);
    canvas.mask(resizable({}, Fill::Stretch));
    return canvas.finish().resizable(caps_, fill_);
}

Image Image::resizable(const QMarginsF& caps, Fill fill) const {
    if (isNull())
        return {};
    // Something must remain between the caps, or a larger rectangle would get a hole.
    const auto fit = [](double length, double before, double after) {
        const double room = std::max(length - 1, 0.0);
        before = std::clamp(before, 0.0, room);
        return std::pair(before, std::clamp(after, 0.0, room - before));
    };
    const auto [left, right] = fit(size().width(), caps.left(), caps.right());
    const auto [top, bottom] = fit(size().height(), caps.top(), caps.bottom());
    Image result = *this;
    result.caps_ = {left, top, right, bottom};
    result.fill_ = fill;
    return result;
}

Image Image::stretchable(double leftCap, double topCap) const {
    return resizable({leftCap, topCap, leftCap > 0 ? size().width() - leftCap - 1 : 0,
                      topCap > 0 ? size().height() - topCap - 1 : 0},
                     Fill::Stretch);
}

void Image::draw(QPainter& painter, const QRectF& target) const {
    if (isNull() || target.isEmpty() || !painter.isActive())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if ((caps_.isNull() && fill_ == Fill::Stretch) || target.size() == size())
        drawWhole(painter, target);
    else
        upright().drawInSlices(painter, target);
    painter.restore();
}

void Image::drawWhole(QPainter& painter, const QRectF& target) const {
    const QSizeF dots = density(painter);
    const QSizeF needed(target.width() * dots.width(), target.height() * dots.height());
    const QImage pixels = pixels_->forDrawing(orientation_, needed);

    // Where a zoom just cancels the stretch, the painter would not notice, and would resample instead of copying.
    const QTransform world = painter.worldTransform();
    if (world.type() == QTransform::TxScale && world.m11() > 0 && world.m22() > 0) {
        const QRectF shown = world.mapRect(target);
        if (std::abs(shown.width() - pixels.width()) + std::abs(shown.height() - pixels.height()) < 0.01) {
            painter.setWorldTransform({});
            painter.drawImage(shown.topLeft(), pixels);
            return;
        }
    }
    painter.drawImage(target, pixels);
}

void Image::drawInSlices(QPainter& painter, const QRectF& target) const {
    // Smoothed edges would show as seams between the slices.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto fromX = cuts(0, size().width(), caps_.left(), caps_.right());
    const auto fromY = cuts(0, size().height(), caps_.top(), caps_.bottom());
    const auto toX = cuts(target.x(), target.width(), caps_.left(), caps_.right());
    const auto toY = cuts(target.y(), target.height(), caps_.top(), caps_.bottom());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF from(QPointF(fromX[column], fromY[row]), QPointF(fromX[column + 1], fromY[row + 1]));
            const QRectF to(QPointF(toX[column], toY[row]), QPointF(toX[column + 1], toY[row + 1]));
            if (from.isEmpty() || to.isEmpty())
                continue;
            const QRectF source(from.topLeft() * scale_, from.size() * scale_);
            const QSizeF tile(column == 1 ? from.width() : to.width(), row == 1 ? from.height() : to.height());
            if (fill_ == Fill::Tile && tile != to.size())
                drawTiles(painter, to, bitmap(), source, tile);
            else
                painter.drawImage(to, bitmap(), source);
        }
    }
}

}  // namespace image
