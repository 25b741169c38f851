#pragma once

#include "platform/ui/ImageView.h"

/// The passive pieces of which the camera's controls are made. Neither takes touches.
namespace camera {

/// Adds a picture of the bundle, at its own size.
std::shared_ptr<ui::ImageView> addPicture(ui::View& parent, const QString& name, QPointF center);

/// Adds a piece of dark glass, which keeps white text readable over any photograph.
std::shared_ptr<ui::View> addPlate(ui::View& parent, const QRectF& frame, double cornerRadius);

inline QRectF rectAround(QPointF center, QSizeF size) {
    return {center - QPointF(size.width(), size.height()) / 2, size};
}

}  // namespace camera
