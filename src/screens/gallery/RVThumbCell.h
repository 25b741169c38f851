#pragma once

#include "library/selectItem.h"
#include "platform/ui/TableCell.h"
#include "screens/gallery/GridMetrics.h"
#include "screens/gallery/RVThumbnailItemView.h"

/// Hears of taps on the grid's thumbnails.
class EditViewDelegate {
public:
    virtual ~EditViewDelegate() = default;
    /// Outside select mode, with the item's index in the data source.
    virtual void didSelect(int index) = 0;
    /// In select mode, after the entry was added to the selection or removed from it.
    virtual void selectItem(const library::SelectionEntry& entry) = 0;
};

/// One row of the grid.
class RVThumbCell : public ui::TableCell, public RVThumbnailItemViewDelegate {
public:
    static inline const QString kReuseIdentifier = QStringLiteral("thumbCell1Identifier");

    RVThumbCell(Weak<EditViewDelegate> editDelegate, std::shared_ptr<library::Selection> selectArray);

    /// Makes a thumbnail for each column, unless it has just these.
    void setMetrics(const gallery::GridMetrics& metrics);
    /// Shows that many items from an index on, and hides the other thumbnails.
    void setItems(const Weak<RVGalleryItemDataSource>& source, int start, int count);
    /// Checks the items that are in the selection, so it comes after setItems().
    void setSelectMode(bool selecting);
    bool isInLoading() const;

    void prepareForReuse() override;
    void itemDidTouched(RVThumbnailItemView& item) override;

private:
    Weak<EditViewDelegate> editDelegate_;
    std::shared_ptr<library::Selection> selectArray_;
    gallery::GridMetrics metrics_;
    std::vector<std::shared_ptr<RVThumbnailItemView>> viewArray_;
    bool selectMode_ = false;
};
