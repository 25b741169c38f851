#pragma once

#include "screens/editor/RVEditCropView.h"

#include <QPolygonF>

/// The overlay of the free crop. A stroke that starts outside the frame gives a new frame around that stroke.
class RVEditFreeCorpView : public RVEditCropView {
public:
    using RVEditCropView::RVEditCropView;

    void touchesBegan(const ui::Touches& touches) override;
    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;
    void touchesCancelled(const ui::Touches& touches) override;

protected:
    void draw(QPainter& painter, const QRectF& bounds) override;

private:
    bool isFreeDraw() const { return !moveTrackPoints_.isEmpty(); }
    void extendStroke(const ui::Touches& touches);
    void frameStroke(const ui::Touches& touches);
    void dropStroke();

    QPolygonF moveTrackPoints_;
};
