#pragma once

#include <QRectF>

#include <vector>

/// Where the cells of the three kinds of collage lie.
namespace collage {

/// The smallest size with the proportions of `size` that covers `target`; the side that sticks out is a whole number.
QSizeF aspectFillSize(QSizeF size, QSizeF target);

/// A template collage of `photoSize` pixels, as it is shown in a view. All in points.
struct TemplateGeometry {
    TemplateGeometry(QSize photoSize, QSizeF viewSize);

    /// For a point of a layout's unit square.
    QPointF pointInGrid(QPointF unit) const;
    /// Neighbours are `padding` apart, and as far from the frame. The sides lie on whole points, or on half points
    /// where the screen's scale is not 1.
    QRectF cellFrame(const QRectF& grid, double padding, double screenScale = 1) const;

    QSizeF previewSize;
    QRectF gridArea;  ///< The part of the preview inside the decorative frame.
};

/// The size of a free cell: the picture's longer side takes the length that the slot's box has in that direction.
QSizeF freeCellSize(QSizeF picture, QSizeF box);
/// By how much a cell may grow before it is three times the collage both ways.
double growthLimit(QSizeF cell, QSizeF collage);
/// A double tap doubles or halves a cell, and does the opposite with one that is near its limit.
double doubleTapFactor(QSizeF cell, QSizeF collage, bool zoomIn);
/// A point outside the collage moves towards its middle until it reaches the edge.
QPointF pulledInside(QPointF point, QSizeF collage);

/// The photos of a joined strip from top to bottom, and the whole strip.
struct StripGeometry {
    /// `padding` is the gap between two photos, as a fraction of the width.
    StripGeometry(const std::vector<QSizeF>& pictures, double width, double padding);

    /// In pixels: 720 wide, and less for a very tall strip.
    QSize finalSize() const;

    std::vector<QRectF> frames;
    QSizeF size;
    double gap;
};

}  // namespace collage
