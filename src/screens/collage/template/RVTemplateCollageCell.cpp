#include "screens/collage/template/RVTemplateCollageCell.h"

#include "collage/Geometry.h"
#include "collage/RVTemplateCollageConfig.h"

RVTemplateCollageCell::RVTemplateCollageCell(Weak<RVCollageCellDelegate> delegate)
    : RVCollageCell(std::move(delegate), kDoubleTap | kLongPress | kStateBorder),
      containerView_(add<ui::ScrollView>()) {
    containerView_->addSubview(contentImageView());
    containerView_->setZoomRange(1, kMaxZoom);
    containerView_->setAlwaysBounces(Qt::Horizontal | Qt::Vertical);
    containerView_->setShowsScrollIndicators(false);
    containerView_->setDelegate(this);
}

void RVTemplateCollageCell::place(const QRectF& frame) {
    setFrame(frame);
    fitPicture(cellOffset());
}

void RVTemplateCollageCell::applyTransform(const RVCollageCellConfig& config) {
    RVCollageCell::applyTransform(config);
    fitPicture(cellOffset());
}

void RVTemplateCollageCell::restoreZoomAndPan(const RVCollageCellConfig& config) {
    containerView_->setZoomScale(config.scale);
    if (config.pos == RVTemplateCollageConfig::kCentred)
        putToCenter();
    else
        setCellOffset(config.pos);
}

void RVTemplateCollageCell::storeZoomAndPan(RVCollageCellConfig& config) const {
    config.scale = containerView_->zoomScale();
    config.pos = cellOffset();
}

void RVTemplateCollageCell::putToCenter() {
    const QSizeF spare = (containerView_->contentSize() - size()) / 2;
    containerView_->setContentOffset(containerView_->clampedOffset({spare.width(), spare.height()}));
}

void RVTemplateCollageCell::toggleZoom() {
    containerView_->setZoomScale(containerView_->zoomScale() < kMaxZoom ? kMaxZoom : 1, true);
    reportChange();
}

void RVTemplateCollageCell::fitPicture(QPointF pan) {
    if (bounds().isEmpty())
        return;
    ui::ImageView& picture = *contentImageView();
    const QSizeF covering = collage::aspectFillSize(picture.image().size(), size()).expandedTo(size());
    const QSizeF zoomed = covering * containerView_->zoomScale();
    containerView_->setFrame(bounds());
    picture.setBounds({{}, covering});
    picture.setCenter(QRectF({}, zoomed).center());
    containerView_->setContentSize(zoomed);
    setCellOffset(pan);
}

QPointF RVTemplateCollageCell::cellOffset() const {
    const QSizeF content = containerView_->contentSize();
    const QPointF offset = containerView_->contentOffset();
    return content.isEmpty() ? QPointF() : QPointF(offset.x() / content.width(), offset.y() / content.height());
}

void RVTemplateCollageCell::setCellOffset(QPointF pan) {
    const QSizeF content = containerView_->contentSize();
    const QPointF offset(pan.x() * content.width(), pan.y() * content.height());
    containerView_->setContentOffset(containerView_->clampedOffset(offset));
}

void RVTemplateCollageCell::scrollViewDidScroll(ui::ScrollView& scroller) {
    if (scroller.isDragging() || scroller.isDecelerating())
        reportChange();
}

void RVTemplateCollageCell::scrollViewDidZoom(ui::ScrollView& scroller) {
    if (scroller.isTracking())
        reportChange();
}
