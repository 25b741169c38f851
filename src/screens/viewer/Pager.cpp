#include "screens/viewer/Pager.h"

#include "screens/viewer/RVVideoDisplayView.h"

namespace viewer {
namespace {

/// Half the gap between two pages.
constexpr double kPageMargin = 5;

}  // namespace

Pager::Pager(RVGalleryController::ItemArray itemIDs, int index, Weak<RVDisplayScrollViewDelegate> pageDelegate)
    : itemIDs_(std::move(itemIDs)), index_(std::max(0, std::min(index, itemCount() - 1))),
      pageDelegate_(std::move(pageDelegate)) {
    setPagingEnabled(true);
    setShowsScrollIndicators(false);
    setDelegate(this);
}

Pager::Page Pager::getCurPage() const {
    const auto found = visiblePages_.find(index_);
    return found == visiblePages_.end() || disableScroll_ ? nullptr : found->second;
}

Pager::Page Pager::pageOf(int itemID) const {
    const auto found =
        std::ranges::find(visiblePages_, itemID, [](const auto& entry) { return entry.second->itemID(); });
    return found == visiblePages_.end() ? nullptr : found->second;
}

QRectF Pager::frameForPageAtIndex(int index) const {
    return {index * width() + kPageMargin, 0, width() - 2 * kPageMargin, height()};
}

void Pager::fitTo(QSizeF screen) {
    const QRectF wanted = QRectF({}, screen).adjusted(-kPageMargin, 0, kPageMargin, 0);
    if (wanted == frame())
        return;
    const bool wasDisabled = std::exchange(disableScroll_, true);
    setFrame(wanted);
    if (wasDisabled)
        return;
    for (const auto& [index, page] : visiblePages_)
        page->refit(frameForPageAtIndex(index));
    dropRecycledPages();
    showIndex();
}

void Pager::showIndex() {
    setContentSize({width() * itemCount(), height()});
    setContentOffset({width() * index_, 0});
    disableScroll_ = false;
    loadPages();
}

void Pager::removeItem(int itemID) {
    disableScroll_ = true;
    std::erase(*itemIDs_, itemID);
    index_ = std::min(index_, itemCount() - 1);
}

void Pager::rebuild() {
    disableScroll_ = true;
    removeAllSubviews();
    visiblePages_.clear();
    dropRecycledPages();
    showIndex();
}

void Pager::stopPages() {
    for (const auto& [index, page] : visiblePages_)
        page->stop();
}

void Pager::loadPages() {
    const int atRightEdge = static_cast<int>(std::floor(contentOffset().x() / width())) + 1;
    const int first = std::max(atRightEdge - 1, 0);
    const int last = std::min(atRightEdge + 1, itemCount() - 1);
    std::erase_if(visiblePages_, [&](const auto& entry) {
        const auto& [index, page] = entry;
        if (index >= first && index <= last)
            return false;
        page->unLoadRealImg();
        page->removeFromSuperview();
        recycledPages_.push_back(page);
        return true;
    });
    for (int index = first; index <= last; ++index) {
        if (!visiblePages_.contains(index))
            addSubview(visiblePages_[index] = takePageFor(index));
    }
}

Pager::Page Pager::takePageFor(int index) {
    const int itemID = (*itemIDs_)[index];
    if (recycledPages_.empty())
        recycledPages_.push_back(std::make_shared<RVDisplayScrollView>(pageDelegate_));
    auto found = std::ranges::find(recycledPages_, itemID, &RVDisplayScrollView::itemID);
    if (found == recycledPages_.end())
        found = recycledPages_.begin();
    Page page = *found;
    recycledPages_.erase(found);
    page->setFrame(frameForPageAtIndex(index));
    if (page->itemID() != itemID)
        page->display(itemID);
    return page;
}

void Pager::scrollViewWillBeginDragging(ui::ScrollView&) {
    stopPages();
    didMove();
}

void Pager::scrollViewDidScroll(ui::ScrollView&) {
    if (disableScroll_)
        return;
    didMove();
    const Page left = getCurPage();
    loadPages();
    const int index = std::max(0, qRound(contentOffset().x() / width()));
    if (index >= itemCount() || std::exchange(index_, index) == index)
        return;
    if (RVVideoDisplayView* video = left ? left->videoView() : nullptr) {
        video->stop();
        video->seekToBegin();
    }
    indexChanged();
}

void Pager::scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) {
    if (!willDecelerate)
        didComeToRest();
}

}  // namespace viewer
