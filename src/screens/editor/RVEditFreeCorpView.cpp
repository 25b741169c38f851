#include "screens/editor/RVEditFreeCorpView.h"

#include "screens/editor/CropGeometry.h"

#include <QPainter>

void RVEditFreeCorpView::touchesBegan(const ui::Touches& touches) {
    if (getCropRectRelativeToSelf().contains(touches.front()->location(this)))
        return RVEditCropView::touchesBegan(touches);
    setCornersHidden(true);
    extendStroke(touches);
}

void RVEditFreeCorpView::touchesMoved(const ui::Touches& touches) {
    if (isFreeDraw())
        extendStroke(touches);
    else
        RVEditCropView::touchesMoved(touches);
}

void RVEditFreeCorpView::touchesEnded(const ui::Touches& touches) {
    const bool wasTap = moveTrackPoints_.size() == 1;
    if (isFreeDraw() && !wasTap)
        frameStroke(touches);
    dropStroke();
    RVEditCropView::touchesEnded(touches);
}

void RVEditFreeCorpView::touchesCancelled(const ui::Touches& touches) {
    if (isFreeDraw())
        frameStroke(touches);
    dropStroke();
    RVEditCropView::touchesCancelled(touches);
}

void RVEditFreeCorpView::extendStroke(const ui::Touches& touches) {
    moveTrackPoints_.append(editor::clampedInto(touches.front()->location(this), setup().cropBoundary));
    setNeedsDisplay();
}

void RVEditFreeCorpView::frameStroke(const ui::Touches& touches) {
    extendStroke(touches);
    const QRectF& boundary = setup().cropBoundary;
    const QRectF box = moveTrackPoints_.boundingRect();
    applyCropRect(
        editor::validNewCropRect(box.translated(-boundary.topLeft()), boundary.size(), setup().imageDisplayScale));
    needToSave.set(box != boundary);
}

void RVEditFreeCorpView::dropStroke() {
    moveTrackPoints_.clear();
    setCornersHidden(false);
    setNeedsDisplay();
}

void RVEditFreeCorpView::draw(QPainter& painter, const QRectF& bounds) {
    if (!isFreeDraw())
        return RVEditCropView::draw(painter, bounds);
    QPen dashed(Qt::white, 2, Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({1, 1});
    painter.setPen(dashed);
    painter.drawPolyline(moveTrackPoints_);
}
