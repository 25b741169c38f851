#pragma once

#include "platform/image/Image.h"

#include <QPainter>

namespace image {

/// A bitmap to draw into, on any thread: premultiplied blue, green, red, alpha, with the origin at the top left.
/// An empty or absurd size gives a canvas that is not valid: its own operations do nothing and its picture is null.
class Canvas {
public:
    /// Transparent, `size` points large. A fractional number of pixels is rounded up.
    explicit Canvas(QSizeF size, double scale = 1);
    /// Over the caller's memory, which is not cleared and must outlive the canvas.
    Canvas(void* pixels, QSize size, qsizetype bytesPerLine);

    bool isValid() const { return painter_.isActive(); }
    /// In points; it draws smoothly.
    QPainter& painter() { return painter_; }
    const QRectF& bounds() const { return bounds_; }

    void draw(const Image& picture, const QRectF& target) { picture.draw(painter_, target); }
    void draw(const Image& picture) { draw(picture, bounds_); }
    void fill(const QColor& color);
    /// Keeps of what is drawn so far only what lies under the opaque parts of `mask`, drawn over the whole canvas.
    void mask(const Image& mask);

    /// Ends the drawing. The picture never refers to the caller's memory.
    [[nodiscard]] Image finish();

private:
    void begin();

    QImage bitmap_;
    QRectF bounds_;
    double scale_ = 1;
    bool borrowed_ = false;
    QPainter painter_;
};

}  // namespace image
