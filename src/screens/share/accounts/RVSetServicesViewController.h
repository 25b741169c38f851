#pragma once

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "screens/share/ShareLists.h"

class RVRotatableNaviationController;
class RVTipView;
namespace share {
class AccountLogin;
}

class RVSetServicesViewControllerDelegate {
public:
    virtual ~RVSetServicesViewControllerDelegate() = default;
    /// False when the delegate had the account already: its albums are then not fetched again.
    virtual bool didAddSharer(const std::shared_ptr<RVKSharer>&) { return true; }
    virtual void didRemoveSharer(const std::shared_ptr<RVKSharer>&) {}
    /// Its albums or folders were stored.
    virtual void didSharerSettingsChange(const std::shared_ptr<RVKSharer>&) {}
};

/// The accounts that are logged in, and the networks that can be added.
class RVSetServicesViewController : public ui::ViewController, public ui::TableSource {
public:
    enum class Use {
        Settings,  ///< Pushed, with a Back button; the others are presented, with a Done button.
        Composer,
        OneTap,  ///< The accounts have check boxes in place of their Remove buttons.
    };

    explicit RVSetServicesViewController(Use use);

    void setDelegate(Weak<RVSetServicesViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }
    /// Presents it as a form sheet, and returns the container.
    std::shared_ptr<RVRotatableNaviationController> presentFrom(ui::ViewController& screen);

private:
    enum Section { kAccounts, kNetworks, kSectionCount };

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override { tableView_->setFrame(view()->bounds()); }

    int numberOfSections(ui::TableView&) override { return kSectionCount; }
    int numberOfRows(ui::TableView&, int section) override { return int(sharersOf(section).size()); }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    QString titleForHeader(ui::TableView&, int section) override;
    std::optional<double> heightForHeader(ui::TableView&, int section) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;

    const share::Networks& sharersOf(int section) const;
    bool didLogIn(const std::shared_ptr<RVKSharer>& account);
    void askToRemove(const std::shared_ptr<RVKSharer>& account);

    Use use_;
    Weak<RVSetServicesViewControllerDelegate> delegate_;
    share::Networks addShareArray_;
    std::shared_ptr<share::AccountLogin> login_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<RVTipView> tipView_;
};
