#include "controls/RVGridView.h"

#include "platform/ui/Window.h"

RVGridViewCell::RVGridViewCell(QString reuseIdentifier)
    : reuseIdentifier_(std::move(reuseIdentifier)), imageView_(add<ui::ImageView>()) {
    setExclusiveTouch(true);
}

void RVGridViewCell::touchesEnded(const ui::Touches& touches) {
    auto* const grid = dynamic_cast<RVGridView*>(superview());
    if (grid && pointInside(touches.front()->location(this)))
        grid->cellWasTapped(*this);
}

RVGridView::RVGridView(const QRectF& frame, Style style) : ScrollView(frame), style_(style) {
    setShowsScrollIndicators(false);
}

void RVGridView::setGridDataSource(Weak<RVGridViewDataSource> source) {
    source_ = std::move(source);
    setNeedsLayout();
}

void RVGridView::reloadData() {
    recycleCells([](int) { return true; });
    measure();
    setNeedsLayout();
}

void RVGridView::measure() {
    const auto source = source_.lock();
    count_ = source ? std::max(0, source->numOfGridViewItem(*this)) : 0;
    if (count_ == 0) {
        setContentSize({0, 0});
        return;
    }
    cellSize_ = source->sizeOfGridViewItem(*this).expandedTo({1, 1});
    margin_ = source->marginOfCell(*this);
    columns_ = style_ == Style::Row
                   ? count_
                   : std::max(1, static_cast<int>((width() - margin_) / (cellSize_.width() + margin_)));
    const QRectF last = placeOf(count_ - 1);
    setContentSize(style_ == Style::Row ? QSizeF(last.right() + margin_, 0) : QSizeF(0, last.bottom() + margin_));
}

QRectF RVGridView::placeOf(int index) const {
    const QSizeF pitch = cellSize_ + QSizeF(margin_, margin_);
    const QPointF first = style_ == Style::Row ? QPointF(margin_, (height() - cellSize_.height()) / 2)
                                               : QPointF((width() - columns_ * pitch.width() + margin_) / 2, margin_);
    const auto [row, column] = std::div(index, columns_);
    return {first + QPointF(column * pitch.width(), row * pitch.height()), cellSize_};
}

void RVGridView::recycleCells(const std::function<bool(int)>& goes) {
    std::erase_if(cells_, [&](const auto& entry) {
        if (!goes(entry.first))
            return false;
        spare_.emplace_back(entry.second)->removeFromSuperview();
        return true;
    });
}

std::shared_ptr<RVGridViewCell> RVGridView::dequeueReusableCellWithIdentifier(const QString& identifier) {
    const auto found = std::ranges::find(spare_, identifier, &RVGridViewCell::reuseIdentifier);
    if (found == spare_.end())
        return nullptr;
    auto cell = *found;
    spare_.erase(found);
    return cell;
}

void RVGridView::layoutSubviews() {
    measure();
    const auto inSight = [this](int index) { return index < count_ && placeOf(index).intersects(bounds()); };
    recycleCells(std::not_fn(inSight));
    for (int index = 0; index < count_; ++index) {
        if (!inSight(index) || cells_.contains(index))
            continue;
        if (const auto cell = source_->gridViewCellForIndex(*this, index)) {
            cell->index_ = index;
            cell->setTransform(cellTurn_);
            addSubview(cells_[index] = cell);
        }
    }
    // What the source did not take back would only pile up.
    if (spare_.size() > 2 * cells_.size() + 16)
        spare_.clear();
    for (const auto& [index, cell] : cells_) {
        cell->setBounds({{}, cellSize_});
        cell->setCenter(placeOf(index).center());
    }
    markSelection();
}

void RVGridView::markSelection() {
    for (const auto& [index, cell] : cells_)
        index == selected_ ? cell->selectedCell() : cell->deselectCell();
}

void RVGridView::setCurrentSelectedCellIndex(int index) {
    selected_ = index;
    markSelection();
}

RVGridViewCell* RVGridView::cellAt(int index) {
    ui::withoutAnimation([this] { layoutIfNeeded(); });
    return cells_.contains(index) ? cells_[index].get() : nullptr;
}

void RVGridView::scrollCellToVisiable(int index, bool animated) {
    measure();
    if (index >= 0 && index < count_)
        scrollRectToVisible(placeOf(index).adjusted(-margin_, -margin_, margin_, margin_), animated);
    else
        setContentOffset({}, animated);
}

void RVGridView::updateOrientation(device::Orientation from, device::Orientation to, bool animated) {
    if (!device::isUpright(from) || !device::isUpright(to))
        return;
    cellTurn_ *= ui::uprightTransform(from).inverted() * ui::uprightTransform(to);
    ui::animateIf(animated, 0.5, [this] {
        for (const auto& [index, cell] : cells_)
            cell->setTransform(cellTurn_);
    });
}

void RVGridView::cellWasTapped(RVGridViewCell& cell) {
    const int index = cell.index();
    if (!delegate_ || !delegate_->gridViewDidSelectCell(*this, cell, index))
        setCurrentSelectedCellIndex(index);
}
