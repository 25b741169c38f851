#include "screens/editor/CropGeometry.h"

#include <cmath>

namespace editor {
namespace {

constexpr double kLeastPoints = 38;
constexpr double kLeastPixels = 50;
constexpr double kGreatestAspect = 8;
/// A frame that was computed to end on the boundary must count as inside it.
constexpr double kRounding = 1e-6;

QRectF centredOn(QPointF center, QSizeF size) {
    return {center - QPointF(size.width(), size.height()) / 2, size};
}

QRectF transposed(const QRectF& rect) {
    return {rect.topLeft().transposed(), rect.size().transposed()};
}

/// Moves the rectangle so that `room`, laid on its top left corner, is inside the picture as far as it can be.
QRectF pushedInside(const QRectF& rect, QSizeF room, QSizeF picture) {
    return {{std::max(0.0, std::min(rect.x(), picture.width() - room.width())),
             std::max(0.0, std::min(rect.y(), picture.height() - room.height()))},
            rect.size()};
}

QRectF pushedInside(const QRectF& rect, QSizeF picture) {
    return pushedInside(rect, rect.size(), picture);
}

/// How an old frame fills its picture.
struct Fill {
    Fill(const QRectF& frame, QSizeF picture)
        : width(int(frame.width() + kRounding) == int(picture.width() + kRounding)),
          height(int(frame.height() + kRounding) == int(picture.height() + kRounding)) {}
    bool width;
    bool height;
};

QRectF squareFrame(const QRectF& old, QSizeF picture) {
    const Fill full(old, picture);
    const bool lying = picture.height() <= picture.width();
    const bool alongPicture = lying == (old.width() > old.height());
    const bool shrinks = full.height && (full.width || alongPicture);
    const double side = std::min({shrinks ? std::min(old.width(), old.height()) : std::max(old.width(), old.height()),
                                  picture.width(), picture.height()});
    return pushedInside(centredOn(old.center(), {side, side}), picture);
}

/// For a picture that is at least as wide as high. `aspect` is the long side over the short one.
QRectF oblongFrame(const QRectF& old, QSizeF picture, double aspect, bool standing) {
    const double longest = std::max(old.width(), old.height());
    if (!standing) {
        const double length = std::min(longest, aspect * picture.height());
        return pushedInside(centredOn(old.center(), {length, length / aspect}), picture);
    }
    const Fill full(old, picture);
    const double length = std::min(longest, picture.height());
    const QRectF frame = centredOn(old.center(), {length / aspect, length});
    if (old.width() > picture.height() && !full.width && !full.height)
        return pushedInside(frame, picture);
    return pushedInside(frame, {length, length}, picture);
}

}  // namespace

std::optional<double> fixedRatioOf(RVCropViewType type, bool turned) {
    switch (type) {
    case RVCropViewType::Ratio1x1: return 1;
    case RVCropViewType::Ratio3x2: return turned ? 3.0 / 2 : 2.0 / 3;
    case RVCropViewType::Ratio16x9: return turned ? 16.0 / 9 : 9.0 / 16;
    case RVCropViewType::Original:
    case RVCropViewType::Freedom: break;
    }
    return std::nullopt;
}

QRect turnedRect(const QRect& rect, QSize picture, Turn turn) {
    const int toRight = picture.width() - rect.x() - rect.width();
    const int toBottom = picture.height() - rect.y() - rect.height();
    switch (turn) {
    case Turn::Left: return {QPoint(rect.y(), toRight), rect.size().transposed()};
    case Turn::Right: return {QPoint(toBottom, rect.x()), rect.size().transposed()};
    case Turn::Mirror: return {QPoint(toRight, rect.y()), rect.size()};
    case Turn::Flip: return {QPoint(rect.x(), toBottom), rect.size()};
    case Turn::UndoAll: break;
    }
    return rect;
}

QRect pixelsOfFrame(const QRectF& frame, double scale, QSize photo) {
    // The size is rounded by itself, so that a square stays one.
    const QSize size = (frame.size() * scale).toSize().expandedTo({1, 1}).boundedTo(photo);
    return {pushedInside({frame.topLeft() * scale, QSizeF(size)}, photo).topLeft().toPoint(), size};
}

QRectF frameOfPixels(const QRect& pixels, double scale) {
    return {QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale};
}

bool coversPicture(const QRectF& frame, QSizeF picture) {
    return std::abs(frame.width() - picture.width()) < 1 && std::abs(frame.height() - picture.height()) < 1;
}

QRectF frameForType(RVCropViewType type, bool turned, const QRectF& old, QSizeF picture) {
    const std::optional<double> aspect = fixedRatioOf(type, true);
    if (!aspect)
        return old;
    if (type == RVCropViewType::Ratio1x1)
        return squareFrame(old, picture);
    if (picture.height() <= picture.width())
        return oblongFrame(old, picture, *aspect, turned);
    return transposed(oblongFrame(transposed(old), picture.transposed(), *aspect, !turned));
}

QRectF validNewCropRect(QRectF stroke, QSizeF picture, double scale) {
    const auto grown = [&](double side, double room) {
        return std::max({side, kLeastPixels / scale, room > kLeastPoints ? kLeastPoints : 0});
    };
    QSizeF size(grown(stroke.width(), picture.width()), grown(stroke.height(), picture.height()));
    size = size.expandedTo(size.transposed() / kGreatestAspect);
    return {pushedInside(centredOn(stroke.center(), size), picture).topLeft(),
            QSizeF(std::floor(size.width()), std::floor(size.height()))};
}

QPointF clampedInto(QPointF point, const QRectF& area) {
    return {std::clamp(point.x(), area.left(), area.right()), std::clamp(point.y(), area.top(), area.bottom())};
}

QPointF draggedCorner(const CornerDrag& drag, QPointF delta, const QRectF& boundary, double scale) {
    const QPointF span = drag.corner - drag.opposite;
    if (drag.fixedRatio) {
        const QPointF diagonal(1, span.x() * span.y() >= 0 ? *drag.fixedRatio : -*drag.fixedRatio);
        delta = diagonal * QPointF::dotProduct(delta, diagonal) / QPointF::dotProduct(diagonal, diagonal);
    }
    const QPointF wanted = drag.corner + delta;
    const QPointF inside = clampedInto(wanted, boundary);

    const QSizeF size = QRectF(wanted, drag.opposite).normalized().size();
    const double shorter = std::min(size.width(), size.height());
    const bool tooNarrow = std::max(size.width(), size.height()) > kGreatestAspect * shorter;
    const bool tooSmall = shorter < kLeastPoints || shorter * scale < kLeastPixels;
    const bool shrinks = size.width() < std::abs(span.x()) || size.height() < std::abs(span.y());
    const bool leaves = (inside - wanted).manhattanLength() > kRounding;
    const bool refused = tooNarrow || (drag.fixedRatio ? tooSmall || leaves : tooSmall && shrinks);
    return refused ? drag.corner : inside;
}

QPointF allowedMove(const QRectF& frame, QPointF delta, const QRectF& boundary) {
    const QRectF moved = frame.translated(delta);
    const QRectF room = boundary.adjusted(-kRounding, -kRounding, kRounding, kRounding);
    return {moved.left() < room.left() || moved.right() > room.right() ? 0 : delta.x(),
            moved.top() < room.top() || moved.bottom() > room.bottom() ? 0 : delta.y()};
}

}  // namespace editor
