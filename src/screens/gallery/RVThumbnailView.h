#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "screens/gallery/RVThumbCell.h"

/// The scrolling grid of a data source's thumbnails. Of several groups it shows one at a time: the group before waits
/// out of sight above it, and the title of the group after peeks in below. A pull or a tap on a title changes over.
class RVThumbnailView : public ui::View, public ui::TableSource {
public:
    /// Taps in select mode change the selection in place.
    RVThumbnailView(const QRectF& frame, Weak<EditViewDelegate> editDelegate,
                    std::shared_ptr<library::Selection> selectArray);

    /// These two show at the next update().
    void setDataSource(const Weak<RVGalleryItemDataSource>& source);
    void setSelectMode(bool selecting) { selectMode_ = selecting; }
    /// Reads the data source and the selection again.
    void update();

    /// The gallery's current item. Setting another scrolls to it; scrolling moves it along, in the settings too.
    int curIndex() const { return curIndex_; }
    void setCurIndex(int index);
    void adjustUI();

    QPointF getCurOffset() const { return current_->contentOffset(); }
    /// Limited to the content.
    void setCurOffset(QPointF offset);
    void scrollToBottom();
    void setShowTimeLabel(bool shows) { dateLabel_->setHidden(!shows); }

    /// The spinner turns while thumbnails load, and between these two calls.
    void startIndicatorAnim();
    void stopIndicatorAnim();
    bool isInLoading() const { return loadingIndicator_->isSpinning(); }

    int curSection() const { return curSection_; }
    /// False at the first and the last group.
    bool showPreviousSection();
    bool showNextSection();

protected:
    void boundsDidChange(const QRectF& old) override;

private:
    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    double heightForRow(ui::TableView&, ui::IndexPath) override { return metrics().rowHeight(); }
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    void scrollViewDidScroll(ui::ScrollView& table) override;
    void scrollViewWillBeginDragging(ui::ScrollView&) override { showDateLabel(); }
    void scrollViewWillEndDragging(ui::ScrollView& table, QPointF velocity, QPointF& target) override;
    void scrollViewDidEndDecelerating(ui::ScrollView&) override;

    gallery::GridMetrics metrics() const { return gallery::GridMetrics(size()); }
    int itemCount() const { return dataSource_ ? dataSource_->itemCount() : 0; }
    int groupCount() const { return dataSource_ ? dataSource_->groupCount() : 0; }
    bool needSectionBtn() const { return groupCount() > 1; }
    /// Empty for a table that has no group to show.
    std::optional<int> groupOf(const ui::View& table) const;
    std::shared_ptr<ui::TableView> addTable();
    /// Where a table rests: -1 is the place of the group before, 1 that of the group after.
    QRectF restFrame(int place) const;
    void placeTables();
    void slideToSection(int step, ui::TableView& spare);
    void followPull();
    void followCurrentItem();
    void showDateLabel();
    void setIsInLoading(bool loading);
    void checkLoadingStatus();

    Weak<EditViewDelegate> editDelegate_;
    std::shared_ptr<library::Selection> selectArray_;
    Weak<RVGalleryItemDataSource> dataSource_;
    bool selectMode_ = false;
    int curSection_ = 0;
    int curIndex_ = 0;
    /// While the grid moves its own tables, their scrolling means nothing.
    bool arranging_ = false;
    bool waitsForSource_ = false;
    std::optional<int> datedItem_;

    std::shared_ptr<ui::TableView> previous_;
    std::shared_ptr<ui::TableView> current_;
    std::shared_ptr<ui::TableView> next_;
    std::shared_ptr<ui::Button> dateLabel_;
    std::shared_ptr<ui::Spinner> loadingIndicator_;
    base::Timer loadingCheckTimer_{this};
};
