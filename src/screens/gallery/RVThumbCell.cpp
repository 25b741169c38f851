#include "screens/gallery/RVThumbCell.h"

using library::SelectionEntry;

RVThumbCell::RVThumbCell(Weak<EditViewDelegate> editDelegate, std::shared_ptr<library::Selection> selectArray)
    : TableCell(kReuseIdentifier), editDelegate_(std::move(editDelegate)), selectArray_(std::move(selectArray)) {
    setBackgroundColor(Qt::transparent);
    setShowsSelection(false);
}

void RVThumbCell::setMetrics(const gallery::GridMetrics& metrics) {
    constexpr double kTopMargin = 5;
    const gallery::GridMetrics old = std::exchange(metrics_, metrics);
    const double side = metrics.thumbSide();
    if (old.size.width() == metrics.size.width() && old.thumbSide() == side)
        return;
    for (const auto& item : std::exchange(viewArray_, {}))
        item->removeFromSuperview();
    for (int column = 0; column < metrics.columns(); ++column) {
        const QRectF frame(metrics.columnLeft(column), kTopMargin, side, side);
        viewArray_.push_back(contentView().add<RVThumbnailItemView>(frame, metrics.isSmallMode()));
        viewArray_.back()->setDelegate(this);
    }
}

void RVThumbCell::setItems(const Weak<RVGalleryItemDataSource>& source, int start, int count) {
    for (int column = 0; const auto& item : viewArray_) {
        item->setDataSource(source);
        item->setHidden(column >= count);
        if (column < count)
            item->loadCellWithTBID(start + column);
        ++column;
    }
}

void RVThumbCell::setSelectMode(bool selecting) {
    selectMode_ = selecting;
    for (const auto& item : viewArray_) {
        item->setSelectMode(selecting);
        item->setBSelect(selecting && std::ranges::count(*selectArray_, item->thumbDBID(), &SelectionEntry::DBIndex));
    }
}

bool RVThumbCell::isInLoading() const {
    return std::ranges::any_of(viewArray_, [](const auto& item) { return !item->isHidden() && item->inLoading(); });
}

// The same index may stand for another item by the time the row is used again.
void RVThumbCell::prepareForReuse() {
    for (const auto& item : viewArray_)
        item->resetContent();
}

void RVThumbCell::itemDidTouched(RVThumbnailItemView& item) {
    if (!selectMode_) {
        editDelegate_.notify(&EditViewDelegate::didSelect, item.tbIndex());
        return;
    }
    const SelectionEntry entry{.index = item.tbIndex(), .DBIndex = item.thumbDBID(), .bSelected = true};
    if (item.bSelect())
        selectArray_->push_back(entry);
    else
        std::erase_if(*selectArray_, [&](const SelectionEntry& other) { return other.DBIndex == entry.DBIndex; });
    editDelegate_.notify(&EditViewDelegate::selectItem, entry);
}
