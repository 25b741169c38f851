#include "screens/collage/free/RVFreePuzzleView.h"

#include "frame/RVStitchConfiguration.h"
#include "platform/base/Text.h"
#include "screens/collage/free/RVFreePuzzleCell.h"

namespace {

const QString kEvent = QStringLiteral("StitchFree");
constexpr double kPhotoWidth = 720;
constexpr double kLayoutChangeTime = 0.3;
constexpr double kBounceScale = 0.8;
constexpr double kBounceTime = 0.1;
constexpr double kGlideBackTime = 0.5;

}  // namespace

RVFreePuzzleView::RVFreePuzzleView(const QRectF& frame, RVStitchConfiguration& record)
    : RVCollageView(frame, record, record.freePuzzleConfig), state_(record.freePuzzleConfig),
      bgView_(collageZone()->add<ui::ImageView>(bounds())) {
    updateBG();
}

std::shared_ptr<RVCollageCell> RVFreePuzzleView::makeCell() {
    return std::make_shared<RVFreePuzzleCell>(this);
}

RVFreePuzzleCell& RVFreePuzzleView::cellAt(int position) const {
    return static_cast<RVFreePuzzleCell&>(*cells()[position]);
}

void RVFreePuzzleView::updateBG() {
    // An entry of the user's extension list has no picture in the bundle.
    const QString name = base::format("FreePuzzle_%d.jpg", state_.bgID);
    bgView_->setImage(image::Image::exists(name) ? image::Image::named(name) : image::Image());
}

void RVFreePuzzleView::arrangeCells() {
    state_.placeCells();
    for (const int index : state_.cellsSequence()) {
        cellAt(index).applyConfig(state_.cellsConfig[index]);
        collageZone()->bringSubviewToFront(cellAt(index));
    }
    applyPadding();
}

void RVFreePuzzleView::applyPadding() {
    for (int index = 0; index < cellCount(); ++index)
        cellAt(index).setFrameWidth(state_.padding());
}

image::Image RVFreePuzzleView::renderCollage() {
    return image::Image(collageZone()->snapshot(kPhotoWidth / width()));
}

void RVFreePuzzleView::stepBackground(int steps) {
    state_.stepBackground(steps);
    updateBG();
}

void RVFreePuzzleView::selectBG(int index) {
    noteChoice(kEvent, "StitchFreeBackgroundID", index);
    state_.bgID = index;
    updateBG();
}

void RVFreePuzzleView::selectLayout(int index) {
    noteChoice(kEvent, "StitchFreeLayoutID", index);
    state_.selectLayout(index);
    ui::animate(kLayoutChangeTime, [this] { arrangeCells(); });
}

void RVFreePuzzleView::randAction() {
    state_.shuffle();
    markDirty();
    updateBG();
    arrangeCells();
}

void RVFreePuzzleView::resetAction() {
    state_.clearPlacement();
    markDirty();
    for (int index = 0; index < cellCount(); ++index)
        cellAt(index).setDoubleTapToZoomIn(true);

    // The cells have their final places at once, so that a save meanwhile is right.
    ui::animate({.duration = kGlideBackTime, .delay = 2 * kBounceTime}, [this] { arrangeCells(); });
    const auto bounce = [](ui::Appearance& look, double progress) {
        look.transform *= ui::scaling(ui::interpolate(1.0, kBounceScale, progress));
    };
    for (const auto& cell : cells())
        cell->addAnimation("bounce", {{.duration = kBounceTime, .autoreverses = true}, bounce});
}

void RVFreePuzzleView::deleteCellAction(int position) {
    state_.layoutID = 0;
    RVCollageView::deleteCellAction(position);
}

void RVFreePuzzleView::cellIsChanged(RVCollageCell& cell) {
    if (!isLive())
        return;
    removePopupEdit();
    collageZone()->bringSubviewToFront(cell);
    state_.bringToTop(cell.tag());
    cellAt(cell.tag()).storePlace(state_.cellsConfig[cell.tag()]);
    markDirty();
}

void RVFreePuzzleView::cellIsSingleTapped(RVCollageCell& cell, QPointF point) {
    cellIsChanged(cell);
    showPopupEdit(cell, point);
}

void RVFreePuzzleView::cellIsDoubleTapped(RVCollageCell& cell) {
    cellAt(cell.tag()).updateForDoubleTap();
}

void RVFreePuzzleView::touchesEnded(const ui::Touches& touches) {
    if (touches.front()->view.get() == collageZone().get())
        hidePopupEdit();
}
