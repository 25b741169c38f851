#include "screens/editor/RVEditCropView.h"

#include "common/ImageTools.h"
#include "platform/ui/ImageView.h"
#include "screens/editor/CropGeometry.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRectF kCornerCell{0, 0, 70, 70};
constexpr QRectF kMoveCell{0, 0, 35, 35};
constexpr QRectF kKnob{0, 0, 16, 16};
constexpr QColor kDimming{0, 0, 0, 128};
constexpr double kLeastGridSide = 30;
constexpr double kGridLingers = 0.35;

}  // namespace

RVCropControlCell::RVCropControlCell(Weak<RVCropControlCellDelegate> delegate, bool isForTranslate)
    : View(isForTranslate ? kMoveCell : kCornerCell), delegate_(std::move(delegate)) {
    if (!isForTranslate)
        add<ui::ImageView>(kKnob, rvImageNamed("editDragCell.png"))->setCenter(bounds().center());
}

void RVCropControlCell::touchesBegan(const ui::Touches&) {
    delegate_.notify(&RVCropControlCellDelegate::cropControlCellTouched, *this);
}

void RVCropControlCell::touchesMoved(const ui::Touches& touches) {
    const ui::Touch& touch = *touches.front();
    delegate_.notify(&RVCropControlCellDelegate::cropControlCellMoved, *this,
                     touch.location(superview()) - touch.previousLocation(superview()));
}

void RVCropControlCell::touchesEnded(const ui::Touches&) {
    delegate_.notify(&RVCropControlCellDelegate::cropControlCellMoveEnded, *this);
}

RVEditCropView::RVEditCropView(const QRectF& frame, const Setup& setup) : View(frame), setup_(setup) {
    setExclusiveTouch(true);
    for (auto& cell : controlCells_)
        cell = add<RVCropControlCell>(this, false);
    moveCell_ = add<RVCropControlCell>(this, true);
    applyCropRect({{0, 0}, setup.cropBoundary.size()});
    for (const auto& cell : subviews())
        cell->setHidden(setup.type == RVCropViewType::Original);
}

QRectF RVEditCropView::getCropRectRelativeToSelf() const {
    if (setup_.type == RVCropViewType::Original)
        return setup_.cropBoundary;
    return QRectF(controlCells_[0]->center(), controlCells_[2]->center()).normalized();
}

void RVEditCropView::applyCropRect(const QRectF& rect) {
    const QRectF placed = rect.translated(setup_.cropBoundary.topLeft());
    if (!placed.intersects(setup_.cropBoundary))
        return;
    const std::array corners{placed.topLeft(), placed.topRight(), placed.bottomRight(), placed.bottomLeft()};
    for (std::size_t i = 0; i < corners.size(); ++i)
        controlCells_[i]->setCenter(corners[i]);
    frameDidChange();
}

void RVEditCropView::setCornersHidden(bool hidden) {
    for (const auto& cell : controlCells_)
        cell->setHidden(hidden);
}

void RVEditCropView::touchesBegan(const ui::Touches& touches) {
    const QRectF frame = getCropRectRelativeToSelf();
    isMovingRectCrop_ = frame.contains(touches.front()->location(this)) && frame != setup_.cropBoundary;
}

void RVEditCropView::touchesMoved(const ui::Touches& touches) {
    if (!isMovingRectCrop_)
        return;
    const QPointF delta = touches.front()->location(this) - touches.front()->previousLocation(this);
    moveFrame(editor::allowedMove(getCropRectRelativeToSelf(), delta, setup_.cropBoundary));
}

void RVEditCropView::cropControlCellTouched(RVCropControlCell& cell) {
    setShowsGrid(&cell != moveCell_.get());
}

void RVEditCropView::cropControlCellMoved(RVCropControlCell& cell, QPointF deltaPos) {
    const auto corner = std::ranges::find(controlCells_, retained(&cell));
    if (corner != controlCells_.end())
        dragCorner(std::size_t(corner - controlCells_.begin()), deltaPos);
    else if (editor::allowedMove(getCropRectRelativeToSelf(), deltaPos, setup_.cropBoundary) == deltaPos)
        moveFrame(deltaPos);
}

void RVEditCropView::cropControlCellMoveEnded(RVCropControlCell&) {
    gridTimer_.start(kGridLingers, [this] { setShowsGrid(false); });
    needToSave.set(getCropRectRelativeToSelf() != setup_.cropBoundary);
}

void RVEditCropView::dragCorner(std::size_t index, QPointF delta) {
    const auto cell = [&](std::size_t steps) -> View& { return *controlCells_[(index + steps) % 4]; };
    const QPointF opposite = cell(2).center();
    const QPointF corner =
        editor::draggedCorner({cell(0).center(), opposite, editor::fixedRatioOf(setup_.type, setup_.turned)}, delta,
                              setup_.cropBoundary, setup_.imageDisplayScale);
    const bool nextIsBeside = index % 2 == 0;
    cell(0).setCenter(corner);
    cell(nextIsBeside ? 1 : 3).setCenter({opposite.x(), corner.y()});
    cell(nextIsBeside ? 3 : 1).setCenter({corner.x(), opposite.y()});
    frameDidChange();
}

void RVEditCropView::moveFrame(QPointF delta) {
    if (delta.isNull())
        return;
    applyCropRect(getCropRect().translated(delta));
    needToSave.set(true);
}

void RVEditCropView::frameDidChange() {
    moveCell_->setCenter(getCropRectRelativeToSelf().center());
    setNeedsDisplay();
}

void RVEditCropView::setShowsGrid(bool shows) {
    gridTimer_.stop();
    isShowGrid_ = shows;
    setNeedsDisplay();
}

void RVEditCropView::draw(QPainter& painter, const QRectF&) {
    if (setup_.type == RVCropViewType::Original)
        return;
    const QRectF window = getCropRectRelativeToSelf() & setup_.cropBoundary.adjusted(1, 1, -1, -1);
    QPainterPath outside;
    outside.addRect(setup_.cropBoundary);
    outside.addRect(window);
    painter.fillPath(outside, kDimming);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(window);

    if (!isShowGrid_ || window.width() <= kLeastGridSide || window.height() <= kLeastGridSide)
        return;
    painter.setPen(QPen(Qt::white, 1));
    for (const double third : {1.0 / 3, 2.0 / 3}) {
        const QPointF cross = ui::interpolate(window.topLeft(), window.bottomRight(), third);
        painter.drawLine(QLineF(window.left(), cross.y(), window.right(), cross.y()));
        painter.drawLine(QLineF(cross.x(), window.top(), cross.x(), window.bottom()));
    }
}
