#include "collage/Geometry.h"

#include "collage/RVStitchLayoutEditHandler.h"

#include <cmath>

namespace collage {
namespace {

constexpr double kFramePixels = 32;
/// Cells without padding overlap by this much, so that no seam shows between them.
constexpr double kCellOverlap = 0.5;

constexpr double kStripPixels = 720;
constexpr double kStripBorder = 20 / kStripPixels;
constexpr double kTallestStripPhoto = 10000;

double ratioOf(QSizeF size) {
    return size.width() / size.height();
}

/// The least factor that makes the cell as large as `size` both ways.
double factorToCover(QSizeF cell, QSizeF size) {
    return std::max(size.width() / cell.width(), size.height() / cell.height());
}

}  // namespace

QSizeF aspectFillSize(QSizeF size, QSizeF target) {
    if (size.isEmpty())
        return target;
    if (ratioOf(target) > ratioOf(size))
        return {target.width(), std::trunc(target.width() / ratioOf(size))};
    return {std::trunc(target.height() * ratioOf(size)), target.height()};
}

TemplateGeometry::TemplateGeometry(QSize photoSize, QSizeF viewSize)
    : previewSize(QSizeF(photoSize).scaled(viewSize, Qt::KeepAspectRatio)) {
    const double frame = kFramePixels * previewSize.width() / photoSize.width();
    gridArea = QRectF({}, previewSize).adjusted(frame, frame, -frame, -frame);
}

QPointF TemplateGeometry::pointInGrid(QPointF unit) const {
    return gridArea.topLeft() + QPointF(unit.x() * gridArea.width(), unit.y() * gridArea.height());
}

QRectF TemplateGeometry::cellFrame(const QRectF& grid, double padding, double screenScale) const {
    const auto inset = [padding](double side, double rim) { return isAt(side, rim) ? padding : padding / 2; };
    const auto snapped = [steps = screenScale == 1 ? 1 : 2](QPointF point) {
        return QPointF((point * steps).toPoint()) / steps;
    };
    const QPointF start = pointInGrid(grid.topLeft()) + QPointF(inset(grid.left(), 0), inset(grid.top(), 0));
    const QPointF end = pointInGrid(grid.bottomRight()) - QPointF(inset(grid.right(), 1), inset(grid.bottom(), 1));
    return {snapped(start), snapped(end) + QPointF(kCellOverlap, kCellOverlap)};
}

QSizeF freeCellSize(QSizeF picture, QSizeF box) {
    if (picture.isEmpty())
        return box;
    return picture * (ratioOf(picture) > 1 ? box.width() / picture.width() : box.height() / picture.height());
}

double growthLimit(QSizeF cell, QSizeF collage) {
    return factorToCover(cell, collage * 3);
}

double doubleTapFactor(QSizeF cell, QSizeF collage, bool zoomIn) {
    constexpr double kLeastGrowth = 1.4;
    constexpr double kLeastShrinking = 0.7;
    if (zoomIn) {
        const double limit = growthLimit(cell, collage);
        return limit < kLeastGrowth ? 0.5 : std::min(limit, 2.0);
    }
    const double limit = factorToCover(cell, collage / 10);
    return limit > kLeastShrinking ? 2 : std::max(limit, 0.5);
}

QPointF pulledInside(QPointF point, QSizeF collage) {
    const QPointF middle = QRectF({}, collage).center();
    const QPointF away = point - middle;
    return middle + away / std::max({1.0, std::abs(away.x()) / middle.x(), std::abs(away.y()) / middle.y()});
}

StripGeometry::StripGeometry(const std::vector<QSizeF>& pictures, double width, double padding) : gap(width * padding) {
    const double border = width * kStripBorder;
    double top = border;
    for (const QSizeF& picture : pictures) {
        const QSizeF fitted = picture.scaled(width - 2 * border, kTallestStripPhoto, Qt::KeepAspectRatio);
        frames.emplace_back(QPointF(border, top), fitted);
        top += fitted.height() + gap;
    }
    size = {width, top - gap + border};
}

QSize StripGeometry::finalSize() const {
    constexpr double kTallestAtFullWidth = 8000;
    constexpr double kTallestAtHalfWidth = 30000;
    const double height = std::round(size.height() * kStripPixels / size.width());
    const double width = height <= kTallestAtFullWidth ? kStripPixels : height <= kTallestAtHalfWidth ? 360 : 300;
    return QSizeF(width, height * width / kStripPixels).toSize();
}

}  // namespace collage
