#include "screens/settings/RVSettingViewController.h"

#include "frame/Store.h"
#include "platform/base/Localization.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/Usage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/NavigationController.h"
#include "screens/settings/RVAboutViewController.h"
#include "screens/share/accounts/RVSetServicesViewController.h"
#include "screens/support/QFFeedbackViewController.h"

RVSettingViewController::RVSettingViewController() : groups_(settings::readGroups()) {
    setPreferredSize({320, 480});
    setTitle(localized("Settings"));
    const auto title = std::make_shared<ui::Label>(QRectF(0, 0, 120, 44), localized("Settings"));
    title->setFont(ui::boldFont(20));
    title->setAlignment(Qt::AlignHCenter);
    title->setMinimumScale(0.5);
    navigationItem().setTitleView(title);
}

void RVSettingViewController::viewDidLoad() {
    view()->setContents(image::Image::named("MainBG.png"));
    const auto table = view()->add<ui::TableView>(view()->bounds());
    table->setAutoresizing(ui::kFlexibleSize);
    table->setSeparatorColor(Qt::transparent);
    table->setSource(this);
}

void RVSettingViewController::viewWillAppear(bool) {
    if (ui::NavigationController* navigation = navigationController()) {
        navigation->navigationBar().setBackgroundImage(image::Image::named("navigationBar.png"));
        navigation->setNavigationBarHidden(false);
    }
}

double RVSettingViewController::heightForRow(ui::TableView&, ui::IndexPath path) {
    return CustomCellNew::heightFor(groups_[path.row]);
}

std::shared_ptr<ui::TableCell> RVSettingViewController::cellForRow(ui::TableView& table, ui::IndexPath path) {
    return std::make_shared<CustomCellNew>(groups_[path.row], table.width(), this);
}

bool RVSettingViewController::switchValueChange(bool on, const RVSettingInfo& row) {
    if (row.index == RVSettingInfo::Index::CopyCameraRoll && on && !device::isPhotoLibraryAuthorized()) {
        ui::showAlert(
            localized("Glimmora™ is unable to save files to your Camera Roll"),
            localized("Please give Glimmora™ permission to access your photos in Settings -> Privacy -> Photos"),
            localized("OK"));
        return false;
    }
    if (bool* setting = row.setting())
        *setting = on;
    return true;
}

void RVSettingViewController::didTapRow(const RVSettingInfo& row) {
    switch (row.index) {
    case RVSettingInfo::Index::Accounts:
        device::logEvent("SettingToAccountsSetting");
        navigationController()->push(
            std::make_shared<RVSetServicesViewController>(RVSetServicesViewController::Use::Settings));
        break;
    case RVSettingInfo::Index::Rate:
        device::logEvent("Rate", {{"Rate", "SettingRate"}});
        frame::openStoreReviewPage();
        break;
    case RVSettingInfo::Index::Feedback: QFFeedbackViewController::presentFrom(*this); break;
    case RVSettingInfo::Index::About:
        device::logEvent("SettingAbout");
        navigationController()->push(std::make_shared<RVAboutViewController>());
        break;
    default: break;
    }
}
