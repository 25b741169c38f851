#pragma once

#include "platform/image/Orientation.h"

#include <QImage>
#include <QMarginsF>
#include <QRectF>

#include <memory>

class QPainter;

namespace image {

/// How the area between a picture's caps covers a larger rectangle.
enum class Fill { Stretch, Tile };

/// A picture: a shared, unchanging bitmap and the way to show it. Cheap to copy, and usable on any thread.
/// Whatever is derived from a null picture is null, and drawing one draws nothing.
class Image {
public:
    Image() = default;
    /// `scale` is the number of pixels to a point.
    explicit Image(QImage bitmap, double scale = 1, Orientation orientation = Orientation::Up);

    /// A picture of the bundle; ".png" may be left out. Cached. A missing one is a fault of the program: it is logged
    /// as critical. An empty name just gives the null picture.
    static Image named(const QString& name);
    /// Whether the bundle has that picture.
    static bool exists(const QString& name);

    /// Decodes by content, whatever the extension, and keeps the file's orientation. Null when the picture is
    /// unreadable or absurdly large. With `fitInside` (upright pixels) a larger picture is reduced while it is
    /// decoded, which is much quicker.
    static Image fromFile(const QString& path, QSize fitInside = {});
    static Image fromData(const QByteArray& data, QSize fitInside = {});
    /// A copy of premultiplied blue, green, red, alpha pixels. Rows are packed unless `bytesPerLine` is given.
    static Image fromPixels(const void* pixels, QSize size, qsizetype bytesPerLine = 0);

    bool isNull() const { return !pixels_; }
    explicit operator bool() const { return !isNull(); }
    /// The same bitmap, not merely an equal one, shown in the same way.
    bool operator==(const Image&) const = default;

    /// The pixels as stored: always four bytes each, blue, green, red and premultiplied alpha.
    const QImage& bitmap() const;
    double scale() const { return scale_; }
    Orientation orientation() const { return orientation_; }
    /// Upright, in points; 0 x 0 for the null picture.
    QSizeF size() const;
    /// Upright, in pixels.
    QSize pixelSize() const;

    Image withOrientation(Orientation orientation) const;
    /// The same picture with its orientation applied to the pixels.
    Image upright() const;
    /// Upright, smoothly resampled to exactly that many pixels, at scale 1.
    Image resized(QSize pixels) const;
    /// This picture where `mask`, stretched over it, is opaque.
    Image masked(const Image& mask) const;
    /// The picture's shape in one colour.
    Image tinted(const QColor& color) const;

    /// Keeps the caps (in points) at their size in whatever rectangle the picture is drawn.
    Image resizable(const QMarginsF& caps, Fill fill = Fill::Tile) const;
    /// Stretches only the column after `leftCap` and the row after `topCap`. A cap of 0 stretches that whole side.
    Image stretchable(double leftCap, double topCap) const;
    /// Repeats from the top left corner of the rectangle in which it is drawn.
    Image tiled() const { return resizable({}, Fill::Tile); }
    const QMarginsF& caps() const { return caps_; }
    Fill fill() const { return fill_; }

    /// Covers `target`, upright, with the caps and the fill. A picture shown much smaller than it is comes from a
    /// reduced copy, which is kept with the bitmap.
    void draw(QPainter& painter, const QRectF& target) const;

private:
    class Pixels;

    void drawWhole(QPainter& painter, const QRectF& target) const;
    void drawInSlices(QPainter& painter, const QRectF& target) const;

    std::shared_ptr<const Pixels> pixels_;
    double scale_ = 1;
    Orientation orientation_ = Orientation::Up;
    QMarginsF caps_;
    Fill fill_ = Fill::Stretch;
};

}  // namespace image
