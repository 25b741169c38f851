#include "screens/collage/RVCollageView.h"

#include "frame/RVStitchConfiguration.h"
#include "frame/SceneSwitching.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/device/Usage.h"
#include "screens/collage/RVPopupButton.h"

RVCollageView::RVCollageView(const QRectF& frame, RVStitchConfiguration& record, RVCollageConfig& config)
    : View(frame), record_(record), config_(config), collageZone_(add<ui::View>(bounds())) {
    setClipsToBounds(true);
    base::notifications().addObserver(this, kPopupButtonCancelNotification, [this] { removePopupEdit(); });
}

void RVCollageView::fillCellImages(Images images) {
    config_.srcImages = std::move(images);
    for (; cellCount() > config_.count(); cells_.pop_back())
        cells_.back()->removeFromSuperview();
    while (cellCount() < config_.count())
        collageZone_->addSubview(cells_.emplace_back(makeCell()));

    for (int position = 0; position < cellCount(); ++position) {
        cells_[position]->setTag(position);
        cells_[position]->setContentImage(config_.srcImages.at(config_.imgsOrder[position]));
    }
    arrangeCells();
    applyRadius();
}

void RVCollageView::setPadding(double padding) {
    config_.setPadding(padding);
    applyPadding();
    markDirty();
}

void RVCollageView::setRadius(double radius) {
    config_.setCellRadius(radius);
    applyRadius();
    markDirty();
}

void RVCollageView::applyRadius() {
    for (const auto& cell : cells_)
        cell->setCellRadius(width() * config_.cellRadius());
}

void RVCollageView::changeCellOrder(int position, int anotherPosition) {
    config_.changeCellOrder(position, anotherPosition);
    std::swap(cells_[position], cells_[anotherPosition]);
    cells_[position]->setTag(position);
    cells_[anotherPosition]->setTag(anotherPosition);
    markDirty();
}

void RVCollageView::noteChoice(const QString& event, const QString& key, int index) {
    device::logEvent(event, {{key, QString::number(index)}});
    markDirty();
}

image::Image RVCollageView::getFinalImage() {
    removePopupEdit();
    collageZone_->layoutIfNeeded();
    return renderCollage();
}

void RVCollageView::showPopupEdit(RVCollageCell& cell, QPointF point) {
    removePopupEdit();
    focusedCell_ = retained(&cell);
    cell.setState(RVCollageCell::State::Selected);
    cellEditPopupBtn_ = add<RVPopupButton>(bounds());
    addValidPopupItem(*cellEditPopupBtn_);
    cellEditPopupBtn_->showSubItems(mapFrom(collageZone_.get(), point));
}

void RVCollageView::togglePopupEdit(RVCollageCell& cell, QPointF point) {
    if (focusedCell_.get() == &cell)
        hidePopupEdit();
    else
        showPopupEdit(cell, point);
}

void RVCollageView::hidePopupEdit() {
    if (cellEditPopupBtn_)
        cellEditPopupBtn_->shrink();
}

void RVCollageView::removePopupEdit() {
    if (!cellEditPopupBtn_)
        return;
    std::exchange(cellEditPopupBtn_, nullptr)->removeFromSuperview();
    std::exchange(focusedCell_, nullptr)->setState(RVCollageCell::State::Normal);
}

void RVCollageView::addPopupItem(RVPopupButton& menu, const QString& icon, std::function<void(int)> action) {
    menu.addSubItem(icon, this, [this, action = std::move(action)] {
        if (focusedCell_)
            action(focusedCell_->tag());
    });
}

void RVCollageView::addValidPopupItem(RVPopupButton& menu) {
    if (cellCount() > 1)
        addPopupItem(menu, "deleteLogo.png", [this](int position) { deleteCellAction(position); });
    addPopupItem(menu, "stitchEditPhotoReplace.png", [this](int position) { replaceCellAction(position); });
    addPopupItem(menu, "MirrorEdit.png", [this](int position) { mirrorCellAction(position); });
}

void RVCollageView::deleteCellAction(int position) {
    removePopupEdit();
    const int source = config_.imgsOrder[position];
    base::logInfo("Deleting collage source %d", source);
    record_.deleteSrcImage(source);
    base::notifications().post(kStitchItemIsDeleted);
    fillCellImages(config_.srcImages);
}

void RVCollageView::replaceCellAction(int position) {
    removePopupEdit();
    record_.isReplaceCellImage = true;
    record_.focusTag = config_.imgsOrder[position];
    base::post(this, [] {
        frame::switchToScene(RVSceneTag::Gallery, SceneDirection::FromRight,
                             {.galleryState = RVGalleryState::CollageReplace});
    });
}

void RVCollageView::mirrorCellAction(int position) {
    config_.cellAt(position).doFlipX();
    cells_[position]->applyTransform(config_.cellAt(position));
    markDirty();
}
