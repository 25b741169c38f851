#pragma once

#include "platform/ui/Label.h"

/// A label whose text is outlined in its shadow colour, so that it reads over any picture.
class RVFullShadowLabel : public ui::Label {
public:
    explicit RVFullShadowLabel(const QRectF& frame = {}, const QString& text = {});

protected:
    void draw(QPainter& painter, const QRectF& bounds) override;
};
