#include "screens/camera/modes/faces/Faces.h"

#include "common/CaptureNotifications.h"

#include <QTransform>

namespace camera {
namespace {

// As shares of the face that is shown.
constexpr double kSmallMove = 0.15;
constexpr double kSmallGrowth = 0.1;

double areaOf(const QRectF& rect) {
    return rect.width() * rect.height();
}

bool hasHardlyChanged(const QRectF& shown, const QRectF& found) {
    const QPointF move = found.center() - shown.center();
    return std::abs(move.x()) < std::min(found.width(), kSmallMove * shown.width()) &&
           std::abs(move.y()) < std::min(found.height(), kSmallMove * shown.height()) &&
           std::abs(areaOf(found) - areaOf(shown)) <= kSmallGrowth * areaOf(shown);
}

}  // namespace

Faces visibleFaces(const QVariantMap& detection, const QRectF& visible) {
    const QVariantList rects = detection.value(kRMKImagePropertyFaceRects).toList();
    const QByteArray levels = detection.value(kRMKImagePropertySmileLevels).toByteArray();
    const QTransform toPreview =
        QTransform(visible.width(), 0, 0, visible.height(), visible.x(), visible.y()).inverted();

    Faces faces;
    for (qsizetype i = 0; i < rects.size(); ++i) {
        if (const QRectF rect = rects[i].toRectF(); visible.contains(rect))
            faces.push_back({toPreview.mapRect(rect), i < levels.size() ? static_cast<std::uint8_t>(levels[i]) : 0});
    }
    return faces;
}

Faces steadied(Faces found, const Faces& shown) {
    if (found.size() != shown.size())
        return found;
    for (size_t i = 0; i < found.size(); ++i) {
        if (hasHardlyChanged(shown[i].rect, found[i].rect))
            found[i].rect = shown[i].rect;
    }
    return found;
}

}  // namespace camera
