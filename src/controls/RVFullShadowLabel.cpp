#include "controls/RVFullShadowLabel.h"

RVFullShadowLabel::RVFullShadowLabel(const QRectF& frame, const QString& text) : Label(frame, text) {
    setTextShadow({0, 0, 0, 110});
}

void RVFullShadowLabel::draw(QPainter& painter, const QRectF& bounds) {
    for (const QPointF shift : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        drawText(painter, bounds.translated(shift), textShadowColor());
    drawText(painter, bounds, textColor());
}
