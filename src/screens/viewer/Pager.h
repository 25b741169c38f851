#pragma once

#include "library/RVGalleryController.h"
#include "screens/viewer/RVDisplayScrollView.h"

#include <map>

namespace viewer {

/// The items side by side, a screen to each. At most three of them have a page; pages that leave are used again.
class Pager : public ui::ScrollView, public ui::ScrollViewDelegate {
public:
    using Page = std::shared_ptr<RVDisplayScrollView>;

    /// The index is limited to the list, which is shared with the gallery.
    Pager(RVGalleryController::ItemArray itemIDs, int index, Weak<RVDisplayScrollViewDelegate> pageDelegate);

    /// Of the item that covers most of the screen.
    int index() const { return index_; }
    int itemCount() const { return static_cast<int>(itemIDs_->size()); }
    /// Null only without items, and between removeItem() and rebuild().
    Page getCurPage() const;
    /// Null unless a page shows the item.
    Page pageOf(int itemID) const;

    /// Covers a screen of that size, and shows the whole of the current item.
    void fitTo(QSizeF screen);
    void stopPages();
    /// Takes the item out of the list; its page stays for the moment.
    void removeItem(int itemID);
    /// Makes all pages anew, at the current index.
    void rebuild();
    void dropRecycledPages() { recycledPages_.clear(); }

    base::Signal<> didMove;
    base::Signal<> indexChanged;
    base::Signal<> didComeToRest;

private:
    void scrollViewWillBeginDragging(ui::ScrollView&) override;
    void scrollViewDidScroll(ui::ScrollView&) override;
    void scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(ui::ScrollView&) override { didComeToRest(); }

    QRectF frameForPageAtIndex(int index) const;
    void showIndex();
    void loadPages();
    Page takePageFor(int index);

    RVGalleryController::ItemArray itemIDs_;
    int index_;
    Weak<RVDisplayScrollViewDelegate> pageDelegate_;
    std::map<int, Page> visiblePages_;
    std::vector<Page> recycledPages_;
    /// While set, the pages are not where the offset says, and scrolling is ignored.
    bool disableScroll_ = false;
};

}  // namespace viewer
