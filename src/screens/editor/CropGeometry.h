#pragma once

#include "screens/editor/Edits.h"

#include <QRectF>

/// The rules of the crop frame. Lengths are points on the screen, and `scale` is the photo's pixels to such a point.
namespace editor {

/// Height over width; empty for the types that keep no ratio. On a turned photo the frame stands.
std::optional<double> fixedRatioOf(RVCropViewType type, bool turned);

/// Where a rectangle of a picture lies after that picture has been turned or flipped.
QRect turnedRect(const QRect& rect, QSize picture, Turn turn);

/// The whole pixels of the photo that a frame covers.
QRect pixelsOfFrame(const QRectF& frame, double scale, QSize photo);
QRectF frameOfPixels(const QRect& pixels, double scale);
/// Whether the frame leaves out less than a point each way.
bool coversPicture(const QRectF& frame, QSizeF picture);

/// The frame that takes the place of `old` when a type is chosen. It lies inside the picture.
QRectF frameForType(RVCropViewType type, bool turned, const QRectF& old, QSizeF picture);

/// The bounding box of a stroke, grown to the least size and at most 8:1, and pushed inside the picture.
QRectF validNewCropRect(QRectF stroke, QSizeF picture, double scale);

QPointF clampedInto(QPointF point, const QRectF& area);

/// One corner of a frame under a finger.
struct CornerDrag {
    QPointF corner;
    QPointF opposite;
    std::optional<double> fixedRatio;
};
/// Where the corner goes for a move of the finger: along the diagonal with a fixed ratio, and nowhere if the frame
/// would become too small or too narrow. At the boundary a free corner slides and a fixed one stops.
QPointF draggedCorner(const CornerDrag& drag, QPointF delta, const QRectF& boundary, double scale);

/// The move without those of its components that would take the frame out of the boundary.
QPointF allowedMove(const QRectF& frame, QPointF delta, const QRectF& boundary);

}  // namespace editor
