#include "screens/share/accounts/RVSetServicesViewController.h"

#include "common/ImageTools.h"
#include "controls/BarButtons.h"
#include "controls/RVRotatableNaviationController.h"
#include "controls/RVTipView.h"
#include "platform/base/Localization.h"
#include "platform/ui/Alert.h"
#include "screens/share/accounts/AccountLogin.h"
#include "screens/share/accounts/AccountRow.h"
#include "screens/share/accounts/AccountSettings.h"

using Delegate = RVSetServicesViewControllerDelegate;

RVSetServicesViewController::RVSetServicesViewController(Use use)
    : use_(use), addShareArray_(share::addableNetworks()), tipView_(std::make_shared<RVTipView>()) {
    login_ = std::make_shared<share::AccountLogin>(share::AccountLogin::Hooks{
        .showMessage = [this](const QString& text) { tipView_->show(text); },
        .didLogIn = [this](const auto& account) { return didLogIn(account); },
        .didStoreList = [this](const auto& account) { delegate_.notify(&Delegate::didSharerSettingsChange, account); },
    });

    setTitle(localized("Accounts Settings"));
    setPreferredSize({320, 480});
    if (use == Use::Settings) {
        navigationItem().setLeftItem(
            controls::makeBackButton(localized("Back"), this, [this] { navigationController()->pop(); }));
    } else {
        navigationItem().setRightItem(controls::makeSquareButton(
            localized("Done"), this, [this] { navigationController()->dismiss(); }, 30));
    }
}

std::shared_ptr<RVRotatableNaviationController> RVSetServicesViewController::presentFrom(ui::ViewController& screen) {
    auto container = std::make_shared<RVRotatableNaviationController>(retained(this));
    container->setModalStyle(ModalStyle::FormSheet);
    screen.present(container);
    return container;
}

void RVSetServicesViewController::viewDidLoad() {
    view()->setContents(rvImageNamed("MainBG.png"));
    if (ui::NavigationController* navigation = navigationController())
        navigation->navigationBar().setBackgroundImage(rvImageNamed("navigationBar.png"));
    tableView_ = view()->add<ui::TableView>(view()->bounds(), ui::TableView::Style::Grouped);
    tableView_->setSource(this);
    tipView_->setSuperView(view());
}

const share::Networks& RVSetServicesViewController::sharersOf(int section) const {
    return section == kAccounts ? RVKShareService::shareService().sharers() : addShareArray_;
}

std::shared_ptr<ui::TableCell> RVSetServicesViewController::cellForRow(ui::TableView& table, ui::IndexPath path) {
    using Kind = share::AccountRow::Kind;
    const Kind kind = path.section == kNetworks ? Kind::Network
                      : use_ == Use::OneTap     ? Kind::OneTapAccount
                                                : Kind::Account;
    const std::shared_ptr<RVKSharer> sharer = sharersOf(path.section).at(path.row);
    auto row = table.reuseCell<share::AccountRow>(share::AccountRow::identifierOf(kind), kind);
    row->showSharer(*sharer, base::tied(this, [this, kind, sharer] {
        if (kind == Kind::Network)
            login_->start(*sharer);
        else
            askToRemove(sharer);
    }));
    return row;
}

QString RVSetServicesViewController::titleForHeader(ui::TableView&, int section) {
    if (sharersOf(section).empty())
        return {};
    return localized(section == kAccounts ? "Added Social Site" : "Add Social Site");
}

std::optional<double> RVSetServicesViewController::heightForHeader(ui::TableView&, int section) {
    return sharersOf(section).empty() ? std::optional(1.0) : std::nullopt;
}

void RVSetServicesViewController::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    if (use_ != Use::OneTap || path.section != kAccounts)
        return;
    share::toggleOneTapAccount(*sharersOf(kAccounts).at(path.row));
    table.reloadData();
}

bool RVSetServicesViewController::didLogIn(const std::shared_ptr<RVKSharer>& account) {
    tableView_->reloadAnimated();
    return !delegate_ || delegate_->didAddSharer(account);
}

void RVSetServicesViewController::askToRemove(const std::shared_ptr<RVKSharer>& account) {
    constexpr int kOk = 1;
    ui::showAlert(localized("Tips"), localized("Are you sure you want to delete?"), localized("Cancel"),
                  {localized("OK")}, this, [this, account](int button) {
                      if (button != kOk)
                          return;
                      share::removeAccount(account);
                      delegate_.notify(&Delegate::didRemoveSharer, account);
                      tableView_->reloadAnimated();
                  });
}
