#include "screens/camera/modes/Placement.h"

#include "frame/RVConfiguration.h"
#include "screens/camera/board/Decor.h"
#include "screens/camera/session/CaptureRules.h"

namespace camera {

QRectF visiblePartOfFrame(double zoom) {
    const QSize known = frameSizeFor(RVConfiguration::instance());
    const QSizeF frame = known.isEmpty() ? kPreviewArea.size() : QSizeF(known);
    const QSizeF shown = kPreviewArea.size().scaled(frame, Qt::KeepAspectRatio) / zoom;
    return rectAround({0.5, 0.5}, {shown.width() / frame.width(), shown.height() / frame.height()});
}

}  // namespace camera
