#pragma once

#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "screens/share/pickers/ChooserList.h"
#include "screens/share/targets/RVMSNSPageChooseView.h"
#include "sharekit/RVKShareService.h"

class RVTipView;
namespace ui {
class RefreshHeader;
}

namespace share {

/// What the friend and the topic chooser have in common: account tabs, a search bar, and a list that is checked off
/// and pulled down to be fetched again. It is the root of a presented navigation controller, which Back dismisses.
template <typename Item>
class ChooserViewController : public ui::ViewController, public ui::TableSource, public RVKShareServiceDelegate {
public:
    using Account = std::shared_ptr<RVKSharer>;
    /// Runs at Back, before the dismissal. Tie it to its owner.
    using Finish = std::function<void(const Chosen<Item>&)>;

protected:
    struct Kind {
        RVMSNSPageChooseView::PageType pageType;
        QString title;        ///< A key of the string tables.
        QString placeholder;  ///< Likewise.
        QString errorEvent;
    };

    ChooserViewController(Kind kind, std::vector<Account> sharers, Chosen<Item> chosen, Finish finish);

    /// Has the list of the account on show fetched.
    virtual void loadData() = 0;
    /// Nothing when the account's list has never been fetched.
    virtual std::optional<std::vector<Item>> cachedList(const RVKSharer& account) const = 0;
    virtual void willGoBack() {}

    const Account& currentSharer() const { return pageView_->currentSharer(); }
    bool isOnShow(const RVKShareTask& task) const { return task.sharer() == currentSharer(); }
    ui::TextField& searchField() const { return searchBar_->field(); }

    /// These two also end a pull-to-refresh. An error stands in place of the list while that is empty.
    void showList(std::vector<Item> items);
    void showError(const QString& message);
    void showToast(const QString& message);
    QString failureMessage(const RVKShareTask& task) const;
    /// Logs the usage event, and shows the message if the task's account is on show.
    void reportFailure(const RVKShareTask& task, const QString& message);
    /// Applies what the search field holds now.
    void filterContent();

    void viewDidLoad() override;

private:
    /// What stands in place of an empty list.
    struct Status {
        QString text;
        bool busy;
    };

    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    int numberOfSections(ui::TableView& table) override;
    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    double heightForRow(ui::TableView& table, ui::IndexPath path) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    QStringList sectionIndexTitles(ui::TableView& table) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;
    void scrollViewDidScroll(ui::ScrollView& table) override;
    void scrollViewDidEndDragging(ui::ScrollView& table, bool willDecelerate) override;

    std::shared_ptr<ui::TableView> addTable();
    bool isResults(const ui::ScrollView& table) const { return &table == resultsView_.get(); }
    const std::vector<const Item*>& rowsOf(const ui::TableView& table, int section) const;
    /// Null for the status row.
    const Item* itemAt(const ui::TableView& table, ui::IndexPath path) const;
    std::vector<Item>& currentChosenArr();
    Status statusOf(const ui::TableView& table) const;

    void showCurrentAccount();
    void refresh();
    void reloadTables();
    void backButtonClicked();

    Kind kind_;
    Chosen<Item> chosen_;
    Finish finish_;
    ChooserList<Item> list_;
    std::vector<const Item*> filtered_;
    /// Empty while a list is awaited or on show.
    QString errorMsg_;

    std::shared_ptr<RVMSNSPageChooseView> pageView_;
    std::shared_ptr<ui::SearchBar> searchBar_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<ui::TableView> resultsView_;
    std::shared_ptr<ui::RefreshHeader> refreshHeaderView_;
    std::shared_ptr<RVTipView> tipView_;
};

extern template class ChooserViewController<RVKUser>;
extern template class ChooserViewController<RVKTopic>;

}  // namespace share
