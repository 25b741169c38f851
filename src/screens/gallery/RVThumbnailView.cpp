#include "screens/gallery/RVThumbnailView.h"

#include "common/ImageTools.h"
#include "frame/RVConfiguration.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/ui/Font.h"

#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

constexpr double kTitleBarHeight = 22;
constexpr double kSwitchDuration = 0.4;
constexpr double kLoadingCheckInterval = 0.2;
/// With fewer items, scrolling leaves the current one alone.
constexpr int kFewestTrackedItems = 25;

double endOffsetOf(const ui::TableView& table) {
    return std::max(0.0, table.contentSize().height() - table.height());
}

/// Negative beyond the start, positive beyond the end.
double overscrollOf(const ui::ScrollView& table) {
    return table.contentOffset().y() - table.clampedOffset(table.contentOffset()).y();
}

/// A record without a date takes its file's, for good.
QDateTime creationDateOf(RVAPVInfo& record) {
    if (const QFileInfo file(record.filePath()); !record.createdTime().isValid() && file.exists()) {
        record.setCreatedTime(file.birthTime().isValid() ? file.birthTime() : file.lastModified());
        record.saveToDB();
    }
    return record.createdTime();
}

}  // namespace

RVThumbnailView::RVThumbnailView(const QRectF& frame, Weak<EditViewDelegate> editDelegate,
                                 std::shared_ptr<library::Selection> selectArray)
    : View(frame), editDelegate_(std::move(editDelegate)), selectArray_(std::move(selectArray)) {
    setClipsToBounds(true);
    previous_ = addTable();
    current_ = addTable();
    next_ = addTable();

    dateLabel_ = add<ui::Button>(QRectF(0, 0, 70, 23));
    dateLabel_->setCenter({width() - 35, 30});
    dateLabel_->setAutoresizing(ui::kFlexibleLeftMargin);
    dateLabel_->setBackgroundImage(rvImageNamed("timelineBG.png"));
    dateLabel_->setFont(ui::boldFont(12));
    dateLabel_->setUserInteractionEnabled(false);
    dateLabel_->setAlpha(0);

    loadingIndicator_ = add<ui::Spinner>(ui::Spinner::Size::Large);
    loadingIndicator_->setCenter({width() / 2, height() - 40});
    loadingIndicator_->setAutoresizing(ui::kFlexibleLeftMargin | ui::kFlexibleRightMargin | ui::kFlexibleTopMargin);
    loadingIndicator_->setUserInteractionEnabled(false);
    base::notifications().addObserver(this, kGalleryThumbLoadStart, [this] { setIsInLoading(true); });
}

std::shared_ptr<ui::TableView> RVThumbnailView::addTable() {
    auto table = add<ui::TableView>(bounds());
    table->setSeparatorColor(Qt::transparent);
    table->setAllowsSelection(false);
    table->setExclusiveTouch(true);
    table->setSource(this);
    return table;
}

void RVThumbnailView::setDataSource(const Weak<RVGalleryItemDataSource>& source) {
    if (std::exchange(dataSource_, source) != source)
        stopIndicatorAnim();
}

void RVThumbnailView::update() {
    const QScopedValueRollback arranging(arranging_, true);
    // A source without groups leaves the section as it is, for when the albums come back.
    if (needSectionBtn())
        curSection_ = std::min(curSection_, groupCount() - 1);
    datedItem_.reset();
    for (const auto& table : {previous_, current_, next_})
        table->reloadData();
    placeTables();
    previous_->setContentOffset({0, endOffsetOf(*previous_)});
    next_->setContentOffset({0, 0});
}

void RVThumbnailView::boundsDidChange(const QRectF& old) {
    if (old.size() == size())
        return;
    update();
    if (gallery::GridMetrics(old.size()).columns() != metrics().columns())
        adjustUI();
}

std::optional<int> RVThumbnailView::groupOf(const ui::View& table) const {
    const int place = &table == current_.get() ? 0 : &table == previous_.get() ? -1 : 1;
    const int group = (needSectionBtn() ? curSection_ : 0) + place;
    return group >= 0 && group < groupCount() ? std::optional(group) : std::nullopt;
}

QRectF RVThumbnailView::restFrame(int place) const {
    const double usual = height() - kTitleBarHeight;
    // The last group takes the strip in which the next one's title would show.
    const double middle = groupOf(*next_) ? usual : height();
    if (place == 0)
        return {0, 0, width(), middle};
    return {0, place < 0 ? -usual : middle, width(), usual};
}

void RVThumbnailView::placeTables() {
    previous_->setFrame(restFrame(-1));
    current_->setFrame(restFrame(0));
    next_->setFrame(restFrame(1));
    for (const auto& table : {previous_, next_})
        table->setHidden(!groupOf(*table));
    current_->setHidden(false);
}

int RVThumbnailView::numberOfRows(ui::TableView& table, int) {
    const auto group = groupOf(table);
    return group ? metrics().rowsFor(dataSource_->itemCountOfGroup(*group)) : 0;
}

std::shared_ptr<ui::TableCell> RVThumbnailView::cellForRow(ui::TableView& table, ui::IndexPath path) {
    const auto group = groupOf(table);
    if (!group)
        return nullptr;
    const auto cell = table.reuseCell<RVThumbCell>(RVThumbCell::kReuseIdentifier, editDelegate_, selectArray_);
    const int before = path.row * metrics().columns();
    cell->setMetrics(metrics());
    cell->setItems(dataSource_, dataSource_->groupStartID(*group) + before,
                   dataSource_->itemCountOfGroup(*group) - before);
    cell->setSelectMode(selectMode_);
    return cell;
}

std::optional<double> RVThumbnailView::heightForHeader(ui::TableView&, int) {
    return needSectionBtn() ? kTitleBarHeight : 0;
}

std::shared_ptr<ui::View> RVThumbnailView::viewForHeader(ui::TableView& table, int) {
    const auto group = groupOf(table);
    if (!group)
        return nullptr;
    auto bar = std::make_shared<ui::Button>(QRectF(0, 0, width(), kTitleBarHeight));
    bar->setBackgroundImage(rvImageNamed("crAlbumBar.png").stretchable(5, 0));
    bar->setDimsWhenHighlighted(false);
    bar->add<ui::Label>(bar->bounds().adjusted(6, 0, 0, 0), dataSource_->groupTitleWithID(*group))
        ->setFont(ui::font(11));
    bar->onTap(this, [this, &table] { &table == current_.get() ? showPreviousSection() : showNextSection(); });
    return bar;
}

bool RVThumbnailView::showPreviousSection() {
    if (!groupOf(*previous_))
        return false;
    previous_ = std::exchange(next_, std::exchange(current_, previous_));
    slideToSection(-1, *previous_);
    return true;
}

bool RVThumbnailView::showNextSection() {
    if (!groupOf(*next_))
        return false;
    next_ = std::exchange(previous_, std::exchange(current_, next_));
    slideToSection(1, *next_);
    return true;
}

// The tables have changed roles; the spare one takes on a new group, out of sight.
void RVThumbnailView::slideToSection(int step, ui::TableView& spare) {
    const QScopedValueRollback arranging(arranging_, true);
    stopIndicatorAnim();
    curSection_ += step;
    for (const auto& table : {previous_, current_, next_})
        table->removeAllAnimations();
    spare.reloadData();
    spare.setFrame(restFrame(step).translated(0, step * height()));
    ui::animate(kSwitchDuration, [this] {
        placeTables();
        previous_->setContentOffset({0, endOffsetOf(*previous_)});
        next_->setContentOffset({0, 0});
    });
}

void RVThumbnailView::scrollViewDidScroll(ui::ScrollView& table) {
    if (arranging_ || &table != current_.get())
        return;
    followPull();
    followCurrentItem();
}

void RVThumbnailView::followPull() {
    if (!needSectionBtn())
        return;
    const double pull = current_->isDragging() || current_->isDecelerating() ? overscrollOf(*current_) : 0;
    previous_->setCenter(restFrame(-1).center() - QPointF(0, std::min(pull, 0.0)));
    next_->setCenter(restFrame(1).center() - QPointF(0, std::max(pull, 0.0)));
}

void RVThumbnailView::followCurrentItem() {
    const auto visibleRows = static_cast<int>(current_->visibleCells().size());
    if (itemCount() < kFewestTrackedItems || visibleRows == 0)
        return;
    const int index = metrics().followScroll(curIndex_, getCurOffset().y(), visibleRows);
    if (std::exchange(curIndex_, index) != index)
        RVConfiguration::instance().galleryConfiguration.curIndex = index;
    showDateLabel();
}

void RVThumbnailView::scrollViewWillEndDragging(ui::ScrollView& table, QPointF, QPointF& target) {
    if (&table != current_.get())
        return;
    const double pull = overscrollOf(table);
    const double needed = table.height() / 4;
    if ((pull < -needed && showPreviousSection()) || (pull > needed && showNextSection()))
        target = table.contentOffset();
}

void RVThumbnailView::scrollViewDidEndDecelerating(ui::ScrollView&) {
    dateLabel_->setAlpha(0);
    followPull();
}

void RVThumbnailView::showDateLabel() {
    const auto group = groupOf(*current_);
    const auto& rows = current_->visibleCells();
    if (dateLabel_->isHidden() || !group || rows.empty())
        return;
    const int index = dataSource_->groupStartID(*group) + rows.begin()->first.row * metrics().columns();
    const int itemID = dataSource_->itemInternalIDWithIndex(index);
    if (std::exchange(datedItem_, itemID) != itemID) {
        const auto record = dataSource_->apvInfoWithIndex(itemID);
        if (const QDateTime date = record ? creationDateOf(*record) : QDateTime(); date.isValid())
            dateLabel_->setTitle(base::formatDate(date.toLocalTime(), "yyyy.MM"));
    }
    dateLabel_->setAlpha(dateLabel_->title().isEmpty() ? 0 : 1);
}

void RVThumbnailView::setCurIndex(int index) {
    if (std::exchange(curIndex_, index) != index)
        adjustUI();
}

void RVThumbnailView::adjustUI() {
    if (!metrics().fitsAtOnce(itemCount()))
        setCurOffset({0, metrics().offsetShowing(curIndex_, itemCount())});
}

void RVThumbnailView::setCurOffset(QPointF offset) {
    current_->setContentOffset({0, std::clamp(offset.y(), 0.0, endOffsetOf(*current_))});
    dateLabel_->setAlpha(0);
}

void RVThumbnailView::scrollToBottom() {
    const double end = endOffsetOf(*current_);
    current_->setContentOffset({0, end > 0 ? end + kTitleBarHeight : 0});
}

void RVThumbnailView::startIndicatorAnim() {
    waitsForSource_ = true;
    setIsInLoading(true);
}

void RVThumbnailView::stopIndicatorAnim() {
    waitsForSource_ = false;
    setIsInLoading(false);
}

void RVThumbnailView::setIsInLoading(bool loading) {
    if (loading == isInLoading())
        return;
    if (loading) {
        loadingIndicator_->start();
        loadingCheckTimer_.startRepeating(kLoadingCheckInterval, [this] { checkLoadingStatus(); });
    } else {
        loadingIndicator_->stop();
        loadingCheckTimer_.stop();
    }
}

void RVThumbnailView::checkLoadingStatus() {
    const auto isLoading = [](const auto& row) { return static_cast<const RVThumbCell&>(*row.second).isInLoading(); };
    setIsInLoading(waitsForSource_ || std::ranges::any_of(current_->visibleCells(), isLoading));
}
