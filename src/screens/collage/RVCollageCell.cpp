#include "screens/collage/RVCollageCell.h"

namespace {

constexpr double kBorderWidth = 7;
constexpr QColor kSelectedBorder{255, 0, 0, 128};
constexpr QColor kDropTargetBorder{0, 255, 36, 128};
constexpr QColor kDragMask{179, 179, 179, 128};
constexpr double kDraggingAlpha = 0.8;

}  // namespace

RVCollageCell::RVCollageCell(Weak<RVCollageCellDelegate> delegate, unsigned abilities)
    : delegate_(std::move(delegate)), dragMask_(add<ui::View>()), hasStateBorder_(abilities & kStateBorder) {
    setClipsToBounds(true);
    contentImageView_->setContentMode(ui::ContentMode::AspectFill);
    dragMask_->setBackgroundColor(kDragMask);
    dragMask_->setHidden(true);

    const auto tap = addGesture<ui::TapGesture>(this, [this](ui::TapGesture& gesture) {
        delegate_.notify(&RVCollageCellDelegate::cellIsSingleTapped, *this, gesture.location(superview()));
    });
    if (abilities & kDoubleTap) {
        const auto doubleTap = addGesture<ui::TapGesture>(
            this, [this](ui::TapGesture&) { delegate_.notify(&RVCollageCellDelegate::cellIsDoubleTapped, *this); });
        doubleTap->setTapsRequired(2);
        tap->requireToFail(doubleTap);
    }
    if (abilities & kLongPress)
        addGesture<ui::LongPressGesture>(this, [this](ui::LongPressGesture& press) { followLongPress(press); });
}

void RVCollageCell::setState(State state) {
    state_ = state;
    const bool dragging = state == State::Dragging;
    setAlpha(dragging ? kDraggingAlpha : 1);
    dragMask_->setHidden(!dragging);
    if (dragging) {
        dragMask_->setFrame(bounds());
        bringSubviewToFront(*dragMask_);
    }
    const bool marked = hasStateBorder_ && (state == State::Selected || state == State::DropTarget);
    setBorder(marked ? kBorderWidth : 0, state == State::Selected ? kSelectedBorder : kDropTargetBorder);
}

void RVCollageCell::applyTransform(const RVCollageCellConfig& config) {
    const QRectF place = frame();
    setTransform(config.xyrTransform());
    setFrame(place);
}

void RVCollageCell::followLongPress(const ui::LongPressGesture& press) {
    using Phase = ui::GestureRecognizer::State;
    const QPointF finger = press.location(superview());
    if (press.state() == Phase::Began) {
        dragAnchorPoint_ = center() - finger;
        delegate_.notify(&RVCollageCellDelegate::cellIsLongPressed, *this);
    } else if (state_ == State::Dragging && press.state() == Phase::Changed) {
        setCenter(finger + dragAnchorPoint_);
        delegate_.notify(&RVCollageCellDelegate::cellIsDragged, *this, finger);
    } else if (state_ == State::Dragging) {
        delegate_.notify(&RVCollageCellDelegate::cellFinishDrag, *this, finger);
    }
}
