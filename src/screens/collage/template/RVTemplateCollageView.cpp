#include "screens/collage/template/RVTemplateCollageView.h"

#include "collage/RVStitchResMgr.h"
#include "frame/RVStitchConfiguration.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Canvas.h"
#include "platform/ui/Window.h"
#include "screens/collage/template/RVEdgeEditMark.h"
#include "screens/collage/template/RVTemplateCollageCell.h"

namespace {

using State = RVCollageCell::State;

const QString kEvent = QStringLiteral("StitchTemplate");
constexpr double kPlaceholderAlpha = 0.6;
constexpr double kHandleInset = 5;
constexpr double kLayoutChangeTime = 0.3;
constexpr double kSwapTime = 0.5;
constexpr double kSlideBackTime = 0.2;

}  // namespace

RVTemplateCollageView::RVTemplateCollageView(const QRectF& frame, RVStitchConfiguration& record)
    : RVCollageView(frame, record, record.templateCollageConfig), state_(record.templateCollageConfig),
      bgView_(collageZone()->add<ui::ImageView>()), handles_(add<ui::PassThroughView>(bounds())) {
    handles_->setHidden(true);
    if (state_.background.frameID == kNotFound)
        state_.background.stepCombination(0);
    applySize();
    measurePadding(collageZone()->size());
    base::logInfo("Init Padding %f", curPadding_);
}

std::shared_ptr<RVCollageCell> RVTemplateCollageView::makeCell() {
    return std::make_shared<RVTemplateCollageCell>(this);
}

RVTemplateCollageCell& RVTemplateCollageView::cellAt(int position) const {
    return static_cast<RVTemplateCollageCell&>(*cells()[position]);
}

QSize RVTemplateCollageView::photoSize() const {
    const auto* chosen = collage::resourceAt(RVStitchResMgr::resources().sizes, state_.sizeID);
    return chosen && !chosen->size.isEmpty() ? chosen->size : size().toSize();
}

void RVTemplateCollageView::applySize() {
    collageZone()->setBounds({{}, geometry().previewSize});
    bgView_->setFrame(collageZone()->bounds());
    updateBG();
}

void RVTemplateCollageView::measurePadding(QSizeF area) {
    curPadding_ = state_.padding() * std::min(area.width(), area.height());
}

void RVTemplateCollageView::updateBG() {
    bgView_->setImage(state_.background.framedPicture(photoSize()));
}

void RVTemplateCollageView::fillDefaultCellImages(Images thumbs) {
    fillCellImages(std::move(thumbs));
    for (const auto& cell : cells())
        cell->setAlpha(kPlaceholderAlpha);
}

void RVTemplateCollageView::arrangeCells() {
    state_.matchLayoutToCount();
    for (int position = 0; position < cellCount(); ++position) {
        // A copy, since a cell that is being touched reports each step back into the state.
        const RVCollageCellConfig stored = state_.cellAt(position);
        RVTemplateCollageCell& cell = cellAt(position);
        cell.setAlpha(1);
        cell.applyTransform(stored);
        updateCellFrame(position);
        cell.restoreZoomAndPan(stored);
    }
    createEdgeEditMark();
}

void RVTemplateCollageView::updateCellFrame(int position) {
    if (const auto* grid = state_.layout ? collage::resourceAt(state_.layout->grids, position) : nullptr)
        cellAt(position).place(geometry().cellFrame(*grid, curPadding_, ui::screenScale()));
}

void RVTemplateCollageView::updateCellsFrame() {
    for (int position = 0; position < cellCount(); ++position) {
        updateCellFrame(position);
        cellAt(position).storeZoomAndPan(state_.cellAt(position));
    }
    updateEdgeEditPos();
}

void RVTemplateCollageView::applyPadding() {
    measurePadding(collageZone()->size());
    base::logInfo("Cur Padding %f", curPadding_);
    updateCellsFrame();
}

image::Image RVTemplateCollageView::renderCollage() {
    image::Canvas canvas(photoSize());
    const double scale = canvas.bounds().width() / collageZone()->width();
    canvas.painter().scale(scale, scale);
    collageZone()->render(canvas.painter());
    return canvas.finish();
}

void RVTemplateCollageView::stepBackground(int steps) {
    state_.background.stepCombination(steps);
    updateBG();
}

void RVTemplateCollageView::randAction() {
    state_.shuffle();
    markDirty();
    updateBG();
    arrangeCells();
    for (int position = 0; position < cellCount(); ++position)
        cellAt(position).putToCenter();
}

void RVTemplateCollageView::selectLayout(int index) {
    noteChoice(kEvent, "StitchTemplateLayoutID", index);
    state_.selectLayout(index);
    ui::animate(kLayoutChangeTime, [this] { arrangeCells(); });
}

void RVTemplateCollageView::selectSize(int index) {
    noteChoice(kEvent, "StitchTemplateAspectID", index);
    if (std::exchange(state_.sizeID, index) != index) {
        applySize();
        measurePadding(geometry().gridArea.size());
    }
    updateCellsFrame();
}

void RVTemplateCollageView::selectBGFrame(int index) {
    noteChoice(kEvent, "StitchTemplateDecorativeBorderID", index);
    state_.background.frameID = index;
    updateBG();
}

void RVTemplateCollageView::selectBGPattern(int index) {
    noteChoice(kEvent, "StitchTemplateShadingID", index);
    state_.background.selectPattern(index);
    updateBG();
}

void RVTemplateCollageView::selectBGColor(int index) {
    noteChoice(kEvent, "StitchTemplateBackColorID", index);
    state_.background.selectColor(index);
    updateBG();
}

void RVTemplateCollageView::addValidPopupItem(RVPopupButton& menu) {
    RVCollageView::addValidPopupItem(menu);
    addPopupItem(menu, "stitchEditPhotoRotation.png", [this](int position) { rotationCellAction(position); });
}

void RVTemplateCollageView::rotationCellAction(int position) {
    RVCollageCellConfig& stored = state_.cellAt(position);
    RVTemplateCollageCell& cell = cellAt(position);
    stored.doRotate90();
    cell.applyTransform(stored);
    cell.putToCenter();
    cell.storeZoomAndPan(stored);
    markDirty();
}

void RVTemplateCollageView::cellIsChanged(RVCollageCell& cell) {
    if (!isLive())
        return;
    base::notifications().post(kStitchItemShowPopEdit);
    hidePopupEdit();
    cellAt(cell.tag()).storeZoomAndPan(state_.cellAt(cell.tag()));
    markDirty();
}

void RVTemplateCollageView::cellIsSingleTapped(RVCollageCell& cell, QPointF point) {
    if (isMoving_)
        return;
    togglePopupEdit(cell, point);
    base::notifications().post(kStitchItemShowPopEdit);
}

void RVTemplateCollageView::cellIsDoubleTapped(RVCollageCell& cell) {
    cellAt(cell.tag()).toggleZoom();
}

void RVTemplateCollageView::cellIsLongPressed(RVCollageCell& cell) {
    if (std::exchange(isMoving_, true))
        return;
    removePopupEdit();
    cell.setState(State::Dragging);
    collageZone()->bringSubviewToFront(cell);
}

RVCollageCell* RVTemplateCollageView::dropTarget(const RVCollageCell& dragged, QPointF point) const {
    const auto found = std::ranges::find_if(
        cells(), [&](const auto& cell) { return cell.get() != &dragged && cell->frame().contains(point); });
    return found == cells().end() ? nullptr : found->get();
}

void RVTemplateCollageView::cellIsDragged(RVCollageCell& cell, QPointF point) {
    const RVCollageCell* target = dropTarget(cell, point);
    for (const auto& other : cells()) {
        if (other.get() != &cell)
            other->setState(other.get() == target ? State::DropTarget : State::Normal);
    }
}

void RVTemplateCollageView::cellFinishDrag(RVCollageCell& cell, QPointF point) {
    isMoving_ = false;
    if (!isLive())
        return;
    RVCollageCell* target = dropTarget(cell, point);
    if (target) {
        changeCellOrder(cell.tag(), target->tag());
        collageZone()->bringSubviewToFront(*target);
    }
    ui::animate(target ? kSwapTime : kSlideBackTime, [&] {
        for (const auto& shown : cells())
            shown->setState(State::Normal);
        updateCellFrame(cell.tag());
        if (target) {
            updateCellFrame(target->tag());
            for (const int position : {cell.tag(), target->tag()})
                cellAt(position).storeZoomAndPan(state_.cellAt(position));
        }
    });
}

void RVTemplateCollageView::setEditingLayout(bool editing) {
    handles_->setHidden(!editing);
}

void RVTemplateCollageView::createEdgeEditMark() {
    handles_->removeAllSubviews();
    marks_.clear();
    for (int edge = 0; state_.layout && edge < std::ssize(state_.layout->edgeEditHandlers); ++edge) {
        const auto drag = base::tied(this, [this, edge](QPointF step) { dragEdge(edge, step); });
        marks_.push_back(
            handles_->add<RVEdgeEditMark>(state_.layout->edgeEditHandlers[edge], kHandleInset / width(), drag));
    }
    updateEdgeEditPos();
}

void RVTemplateCollageView::updateEdgeEditPos() {
    for (int edge = 0; edge < std::ssize(marks_); ++edge) {
        const QPointF inZone = geometry().pointInGrid(marks_[edge]->position(*state_.layout, edge));
        marks_[edge]->setCenter(mapFrom(collageZone().get(), inZone));
    }
}

void RVTemplateCollageView::dragEdge(int edge, QPointF step) {
    if (!isLive())
        return;
    const QSizeF grid = geometry().gridArea.size();
    state_.layout->moveEdge(edge, {step.x() / grid.width(), step.y() / grid.height()});
    updateCellsFrame();
    markDirty();
}
