#include "screens/share/pickers/ChooserViewController.h"

#include "controls/BarButtons.h"
#include "controls/RVTipView.h"
#include "platform/device/Usage.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "screens/share/Notices.h"
#include "screens/share/targets/RVKFriendsChooseCell.h"
#include "screens/share/targets/RVKTopicChooseCell.h"
#include "screens/share/targets/RVStatusCell.h"
#include "screens/share/targets/TargetColors.h"
#include "sharekit/RVKSharer.h"

namespace share {
namespace {

constexpr double kStripHeight = 40;
constexpr double kSearchBarHeight = 45;
constexpr double kHeaderHeight = 24;
constexpr double kRowHeight = 38;

template <typename Item>
using CellOf = std::conditional_t<std::is_same_v<Item, RVKUser>, RVKFriendsChooseCell, RVKTopicChooseCell>;

std::shared_ptr<ui::View> makeSectionHeader(const QString& title, double width) {
    auto header = std::make_shared<ui::View>(QRectF(0, 0, width, kHeaderHeight));
    header->setContents(image::Image::named("AtCate.png").stretchable(20, 0));
    header->add<ui::Label>(header->bounds().translated(5, 0), title)->setFont(ui::font(15));
    return header;
}

std::shared_ptr<ui::SearchBar> makeSearchBar(const QString& placeholder, double width) {
    auto bar = std::make_shared<ui::SearchBar>(QRectF(0, kStripHeight, width, kSearchBarHeight));
    bar->setAutoresizing(ui::kFlexibleWidth);
    bar->setBackgroundColor(kChooserGround);
    bar->field().setBackgroundColor(kChooserGround.darker());
    bar->field().setPlaceholder(placeholder);
    for (const double y : {0.0, kSearchBarHeight - 2}) {
        bar->add<ui::ImageView>(QRectF(0, y, width, 2), image::Image::named("CellLine.png"))
            ->setAutoresizing(ui::kFlexibleWidth);
    }
    return bar;
}

}  // namespace

template <typename Item>
ChooserViewController<Item>::ChooserViewController(Kind kind, std::vector<Account> sharers, Chosen<Item> chosen,
                                                   Finish finish)
    : kind_(std::move(kind)), chosen_(std::move(chosen)), finish_(std::move(finish)),
      pageView_(
          std::make_shared<RVMSNSPageChooseView>(QRectF(0, 0, 0, kStripHeight), kind_.pageType, std::move(sharers))),
      tipView_(std::make_shared<RVTipView>()) {
    pageView_->setBackgroundColor(kChooserGround);
    pageView_->pageClicked.connect(this, [this] { showCurrentAccount(); });
    setTitle(localized(kind_.title));
    navigationItem().setLeftItem(controls::makeBackButton(localized("Back"), this, [this] { backButtonClicked(); }));
}

template <typename Item>
void ChooserViewController<Item>::viewDidLoad() {
    view()->addSubview(pageView_);
    tableView_ = addTable();
    resultsView_ = addTable();
    resultsView_->setHidden(true);
    refreshHeaderView_ = tableView_->add<ui::RefreshHeader>(*tableView_);
    refreshHeaderView_->triggered.connect(this, [this] { refresh(); });

    searchBar_ = makeSearchBar(localized(kind_.placeholder), view()->width());
    searchField().edited.connect(this, [this] {
        filterContent();
        resultsView_->setContentOffset({});
    });
    view()->addSubview(searchBar_);
    tipView_->setSuperView(view());
}

template <typename Item>
std::shared_ptr<ui::TableView> ChooserViewController<Item>::addTable() {
    auto table = view()->template add<ui::TableView>(view()->bounds());
    table->setBackgroundColor(kChooserGround);
    table->setSeparatorColor(Qt::transparent);
    table->setAlwaysBounces(Qt::Vertical);
    table->setSource(this);
    return table;
}

template <typename Item>
void ChooserViewController<Item>::viewWillAppear(bool) {
    if (ui::NavigationController* navigation = navigationController())
        navigation->navigationBar().setBackgroundImage(image::Image::named("navigationBar.png"));
    showCurrentAccount();
}

template <typename Item>
void ChooserViewController<Item>::viewDidLayoutSubviews() {
    pageView_->setFrameSize({view()->width(), kStripHeight});
    const QRectF below = view()->bounds().adjusted(0, kStripHeight + kSearchBarHeight, 0, 0);
    tableView_->setFrame(below);
    resultsView_->setFrame(below);
}

template <typename Item>
std::vector<Item>& ChooserViewController<Item>::currentChosenArr() {
    return chosen_[currentSharer()->accountKey()];
}

template <typename Item>
void ChooserViewController<Item>::showCurrentAccount() {
    if (!currentSharer())
        return showList({});
    refreshHeaderView_->finishLoading();
    list_.setItems({});
    list_.setRecent(recentOf<Item>(*currentSharer()));
    if (auto cached = cachedList(*currentSharer()))
        showList(std::move(*cached));
    else
        refresh();
    tableView_->setContentOffset({});
}

template <typename Item>
void ChooserViewController<Item>::refresh() {
    if (!currentSharer())
        return showList({});
    errorMsg_.clear();
    reloadTables();
    loadData();
}

template <typename Item>
void ChooserViewController<Item>::showList(std::vector<Item> items) {
    const QString error = items.empty() ? localized("No Data") : QString();
    list_.setItems(std::move(items));
    showError(error);
}

template <typename Item>
void ChooserViewController<Item>::showError(const QString& message) {
    errorMsg_ = message;
    reloadTables();
    refreshHeaderView_->finishLoading();
}

template <typename Item>
void ChooserViewController<Item>::showToast(const QString& message) {
    tipView_->show(message);
}

template <typename Item>
QString ChooserViewController<Item>::failureMessage(const RVKShareTask& task) const {
    switch (task.errorCode()) {
    case sharekit::kNetworkError: return localized("A network error has occurred.");
    case sharekit::kLoginExpired: return localized("Login expired, please log in again!");
    default: return localizedWith("No %s received, please pull down to refresh!", localized(kind_.title));
    }
}

template <typename Item>
void ChooserViewController<Item>::reportFailure(const RVKShareTask& task, const QString& message) {
    device::logEvent(kind_.errorEvent, {{task.sharer()->sharerName(), message}});
    if (!isOnShow(task))
        return;
    showError(message);
    if (task.errorCode() == sharekit::kNetworkError || task.errorCode() == sharekit::kLoginExpired)
        showToast(message);
}

template <typename Item>
void ChooserViewController<Item>::reloadTables() {
    tableView_->reloadData();
    filterContent();
}

template <typename Item>
void ChooserViewController<Item>::filterContent() {
    const QString& text = searchField().text();
    filtered_ = text.isEmpty() ? std::vector<const Item*>() : list_.search(text);
    tableView_->setHidden(!text.isEmpty());
    resultsView_->setHidden(text.isEmpty());
    resultsView_->reloadData();
}

template <typename Item>
void ChooserViewController<Item>::backButtonClicked() {
    willGoBack();
    if (finish_)
        finish_(chosen_);
    for (const Account& account : pageView_->sharerArray()) {
        if (const auto chosen = chosen_.find(account->accountKey()); chosen != chosen_.end())
            rememberRecent(*account, chosen->second);
    }
    RVKShareService::shareService().saveSharers();
    navigationController()->dismiss();
}

template <typename Item>
const std::vector<const Item*>& ChooserViewController<Item>::rowsOf(const ui::TableView& table, int section) const {
    return isResults(table) ? filtered_ : list_.sections().at(section).rows;
}

template <typename Item>
const Item* ChooserViewController<Item>::itemAt(const ui::TableView& table, ui::IndexPath path) const {
    const auto& rows = rowsOf(table, path.section);
    return rows.empty() ? nullptr : rows.at(path.row);
}

template <typename Item>
auto ChooserViewController<Item>::statusOf(const ui::TableView& table) const -> Status {
    if (isResults(table))
        return {localized("No Results"), false};
    return errorMsg_.isEmpty() ? Status{localized("Updating, please wait…"), true} : Status{errorMsg_, false};
}

template <typename Item>
int ChooserViewController<Item>::numberOfSections(ui::TableView& table) {
    return isResults(table) ? 1 : int(list_.sections().size());
}

template <typename Item>
int ChooserViewController<Item>::numberOfRows(ui::TableView& table, int section) {
    return std::max(1, int(rowsOf(table, section).size()));
}

template <typename Item>
std::shared_ptr<ui::TableCell> ChooserViewController<Item>::cellForRow(ui::TableView& table, ui::IndexPath path) {
    const Item* item = itemAt(table, path);
    if (!item) {
        const auto cell = table.reuseCell<RVStatusCell>(RVStatusCell::kIdentifier);
        const Status status = statusOf(table);
        cell->setStatus(status.text, status.busy);
        return cell;
    }
    const auto cell = table.reuseCell<CellOf<Item>>(ChooseCell::kIdentifier);
    cell->show(*item);
    cell->setIsChecked(isChosen(currentChosenArr(), *item));
    if constexpr (std::is_same_v<Item, RVKUser>) {
        const bool isRecent = !isResults(table) && list_.hasRecent() && path.section == 0;
        cell->setShowsSeparator(!isRecent || item != rowsOf(table, path.section).back());
    }
    return cell;
}

template <typename Item>
double ChooserViewController<Item>::heightForRow(ui::TableView& table, ui::IndexPath path) {
    if (itemAt(table, path))
        return kRowHeight;
    const Status status = statusOf(table);
    return RVStatusCell::heightFor(status.text, status.busy, table.width());
}

template <typename Item>
std::shared_ptr<ui::View> ChooserViewController<Item>::viewForHeader(ui::TableView& table, int section) {
    return isResults(table) ? nullptr : makeSectionHeader(list_.sections().at(section).title, table.width());
}

template <typename Item>
std::optional<double> ChooserViewController<Item>::heightForHeader(ui::TableView& table, int) {
    return isResults(table) ? 0 : kHeaderHeight;
}

template <typename Item>
QStringList ChooserViewController<Item>::sectionIndexTitles(ui::TableView& table) {
    QStringList titles;
    for (const auto& section : list_.sections()) {
        if (!isResults(table) && !section.indexTitle.isEmpty())
            titles.push_back(section.indexTitle);
    }
    return titles;
}

template <typename Item>
void ChooserViewController<Item>::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    if (const Item* item = itemAt(table, path)) {
        toggleChosen(currentChosenArr(), *item);
        reloadTables();
    }
}

template <typename Item>
void ChooserViewController<Item>::scrollViewDidScroll(ui::ScrollView& table) {
    if (refreshHeaderView_ && !isResults(table))
        refreshHeaderView_->scrollViewDidScroll();
}

template <typename Item>
void ChooserViewController<Item>::scrollViewDidEndDragging(ui::ScrollView& table, bool) {
    if (!isResults(table))
        refreshHeaderView_->scrollViewDidEndDragging();
}

template class ChooserViewController<RVKUser>;
template class ChooserViewController<RVKTopic>;

}  // namespace share
