#include "screens/share/composer/RVMSNSViewController.h"

#include "common/ImageTools.h"
#include "controls/BarButtons.h"
#include "controls/RVTipView.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "platform/base/NotificationCenter.h"
#include "platform/device/Usage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Keyboard.h"
#include "screens/share/Notices.h"
#include "screens/share/accounts/AccountLogin.h"
#include "screens/share/composer/ComposerHeader.h"
#include "screens/share/composer/Message.h"
#include "screens/share/composer/RVMSNSUploadView.h"
#include "screens/share/composer/SendChecks.h"
#include "screens/share/composer/keyboards/RVKUsefulExpressionsEditViewController.h"
#include "screens/share/pickers/RVFriendsViewController.h"
#include "screens/share/pickers/RVTopicsViewController.h"
#include "screens/share/targets/RVMSNSScrollView.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/RVNetworkManager.h"

#include <QScopedValueRollback>

namespace {

constexpr int kPreviewColumns = 5;
constexpr double kLargestLift = 216;

RVShareConfiguration& record() {
    return RVConfiguration::instance().shareConfiguration;
}

QString backTitleFor(RVSceneTag origin) {
    switch (origin) {
    case RVSceneTag::Home: return localized("Home");
    case RVSceneTag::Capture: return localized("Capture");
    case RVSceneTag::EditView: return localized("Edit");
    case RVSceneTag::Gallery:
    case RVSceneTag::GallerySingle: return localized("Gallery");
    case RVSceneTag::Stitch: return localized("Collage");
    default: return {};
    }
}

template <typename Item>
std::vector<Item> choicesOf(const share::Chosen<Item>& chosen, const RVKSharer& account) {
    const auto entry = chosen.find(account.accountKey());
    return entry == chosen.end() ? std::vector<Item>() : entry->second;
}

/// Tells the user, if there is a refusal.
bool isRefused(const std::optional<share::Refusal>& refusal) {
    if (refusal)
        share::showNotice(refusal->title, refusal->message);
    return refusal.has_value();
}

}  // namespace

RVMSNSViewController::RVMSNSViewController(ItemPickerFactory makeItemPicker)
    : makeItemPicker_(std::move(makeItemPicker)), tipView_(std::make_shared<RVTipView>()),
      login_(std::make_shared<share::AccountLogin>(share::AccountLogin::Hooks{
          .showMessage = [this](const QString& text) { tipView_->show(text); },
          .didLogIn =
              [this](const Account& account) {
                  didAddSharer(account);
                  return true;
              },
          .didStoreList = [this](const Account& account) { didSharerSettingsChange(account); },
      })) {}

void RVMSNSViewController::loadView() {
    setView(std::make_shared<ui::View>(QRectF({}, ui::screenSize(ui::Orientation::Portrait))));
    view()->setBackgroundColor(Qt::black);
    tipView_->setSuperView(view());
    mainBackgroundView_ = view()->add<ui::View>(view()->bounds());
    mainBackgroundView_->setContents(rvImageNamed("MainBG.png"));

    headerView_ = mainBackgroundView_->add<share::ComposerHeader>(view()->width());
    headerView_->shareImagesView().setDelegate(this);
    headerView_->atButtonClicked.connect(this, [this] {
        openChooser<RVFriendsViewController>("Share_FriendsButtonClick", RVMSNSPageChooseView::isSharerHasFriend,
                                             chosenFriends_);
    });
    headerView_->toppicButtonClicked.connect(this, [this] {
        openChooser<RVTopicsViewController>("Share_TopicsButtonClick", RVMSNSPageChooseView::isSharerHasTopic,
                                            chosenTopics_);
    });
    headerView_->input().wantsPhrasesEditor.connect(
        this, [this] { presentSheet(std::make_shared<RVKUsefulExpressionsEditViewController>()); });
    buildAccountsArea();
}

void RVMSNSViewController::buildAccountsArea() {
    ui::View& content = *mainBackgroundView_;
    const double top = headerView_->height() + 10;
    content.add<ui::Label>(QRectF(10, top, 200, 30), localized("Social Networks"))->setFont(ui::boldFont(16));
    const auto settingsButton = content.add<ui::Button>(QRectF(content.width() - 40, top, 30, 30));
    settingsButton->setImage(rvImageNamed("AccSet.png"));
    settingsButton->onTap(this, [this] { openAccounts("Share_SettingButtonClick"); });

    const QRectF listFrame = content.bounds().adjusted(0, settingsButton->frame().bottom(), 0, -ui::kBarHeight);
    msnsScrollView_ = content.add<RVMSNSScrollView>(listFrame, this);
    msnsScrollView_->reloadSharers();
}

void RVMSNSViewController::viewDidLoad() {
    if (record().fromTag == RVSceneTag::None)
        record().fromTag = RVSceneTag::Home;
    fromTag_ = record().fromTag;

    const auto captureButton = std::make_shared<ui::Button>(QRectF(0, 0, 55, 35));
    captureButton->setImage(rvImageNamed("ButnCapture.png"));
    captureButton->onTap(this, [this] { captureAction(); });
    navigationItem().setTitleView(captureButton);
    navigationItem().setLeftItem(controls::makeBackButton(backTitleFor(fromTag_), this, [this] { backAction(); }));
    navigationItem().setRightItem(controls::makeSquareButton(
        localized("Send"), this, [this] { sendButtonClicked(); }, 30));

    base::notifications().addObserver(this, ui::keyboard::kWillShow,
                                      [this](const base::Notification& shown) { keyboardWillShow(shown); });
    base::notifications().addObserver(this, ui::keyboard::kWillHide,
                                      [this](const base::Notification& hidden) { moveContentUp(0, hidden); });
}

void RVMSNSViewController::refresh() {
    headerView_->input().refreshExpressions();
    updateShareImageViewsData();
    msnsScrollView_->updateAllCellChecked();
    didCheckedCellArrayChange();
}

void RVMSNSViewController::keyboardWillShow(const base::Notification& notification) {
    // The message lies above any keyboard; only the accounts' fields need room.
    const auto* editor = dynamic_cast<const ui::View*>(firstResponder());
    const bool needsRoom = editor && editor->isDescendantOf(*msnsScrollView_);
    const double panelHeight = notification.userInfo[ui::keyboard::kFrameEndKey].toRectF().height();
    moveContentUp(needsRoom ? std::min(panelHeight, kLargestLift) : 0, notification);
}

void RVMSNSViewController::moveContentUp(double distance, const base::Notification& notification) {
    ui::animate(notification.userInfo[ui::keyboard::kDurationKey].toDouble(), [&] {
        mainBackgroundView_->setOrigin({0, -distance});
    });
}

void RVMSNSViewController::didTextFieldBecomeFirstResponder(ui::TextField& field) {
    msnsScrollView_->scrollRectToVisible(field.mapTo(msnsScrollView_.get(), field.bounds()), true);
}

void RVMSNSViewController::endEditingQuietly() {
    const QScopedValueRollback quiet(forbidShowAlertView_, true);
    view()->endEditing();
}

void RVMSNSViewController::backAction() {
    endEditingQuietly();
    if (fromTag_ == RVSceneTag::EditView) {
        frame::switchToScene(RVSceneTag::Gallery, SceneDirection::FromTop,
                             {.galleryState = RVGalleryState::PickForEdit});
    } else {
        record().cleanShareConfig();
        frame::switchToScene(fromTag_, SceneDirection::FromTop);
    }
}

void RVMSNSViewController::captureAction() {
    device::logEvent("Share_CaptureButtonClick");
    endEditingQuietly();
    frame::switchToScene(RVSceneTag::Capture, SceneDirection::FromTop);
}

void RVMSNSViewController::presentSheet(std::shared_ptr<ui::ViewController> screen) {
    endEditingQuietly();
    const auto container = std::make_shared<RVRotatableNaviationController>(std::move(screen));
    container->setModalStyle(ModalStyle::FormSheet);
    container->setRotableNavigationDelegate(this);
    present(container);
}

void RVMSNSViewController::pushOptionPicker(std::shared_ptr<ui::ViewController> picker) {
    endEditingQuietly();
    navigationController()->push(std::move(picker));
}

share::UploadItems RVMSNSViewController::itemsToShare() const {
    return record().shareKitItemArray;
}

void RVMSNSViewController::updateShareImageViewsData() {
    std::vector<image::Image> thumbnails;
    for (const auto& item : record().shareKitItemArray)
        thumbnails.push_back(share::thumbnailOf(*item));
    headerView_->shareImagesView().setImagesArray(thumbnails);
}

void RVMSNSViewController::shareImagesViewPreviewButtonDidClicked(RVKShareImagesView& stack) {
    view()->endEditing();
    if (record().shareKitItemArray.empty())
        return switchToGalleryForGettingItems();
    const QPointF origin(2, stack.mapTo(view().get(), stack.bounds()).bottom() - 20);
    const auto grid = std::make_shared<RVKImagePreveiwView>(origin, kPreviewColumns);
    grid->setDelegate(this);
    grid->show(*view());
}

void RVMSNSViewController::imagePreviewAddButtonClicked(RVKImagePreveiwView& grid) {
    grid.dismiss();
    switchToGalleryForGettingItems();
}

void RVMSNSViewController::switchToGalleryForGettingItems() {
    device::logEvent("Share_AddNewFiles");
    presentSheet(makeItemPicker_());
}

void RVMSNSViewController::openAccounts(const QString& event) {
    device::logEvent(event);
    const auto accounts = std::make_shared<RVSetServicesViewController>(RVSetServicesViewController::Use::Composer);
    accounts->setDelegate(this);
    presentSheet(accounts);
}

void RVMSNSViewController::loginWithSharer(const RVKSharer& network) {
    endEditingQuietly();
    login_->start(network);
}

bool RVMSNSViewController::didAddSharer(const Account& account) {
    return msnsScrollView_->addItemNoRepeat(account);
}

void RVMSNSViewController::didRemoveSharer(const Account& account) {
    const QString key = account->accountKey();
    chosenFriends_.erase(key);
    chosenTopics_.erase(key);
    record().friendsDict.remove(key);
    record().topicsDict.remove(key);
    msnsScrollView_->removeItem(*account);
}

void RVMSNSViewController::didSharerSettingsChange(const Account& account) {
    msnsScrollView_->updateCellWithSharer(*account);
}

template <typename Chooser, typename Item>
void RVMSNSViewController::openChooser(const QString& event, bool (*supported)(const RVKSharer&),
                                       share::Chosen<Item>& chosen) {
    device::logEvent(event);
    RVKShareService::shareService().cleanTasks();
    endEditingQuietly();
    const share::Accounts ticked = msnsScrollView_->checkedSharerArray();
    if (isRefused(share::refusalToChoose(!msnsScrollView_->cellArray().empty(), ticked, supported)))
        return;
    const auto finishChoosing = base::tied(this, [this, &chosen](const share::Chosen<Item>& result) {
        chosen = result;
        didCheckedCellArrayChange();
    });
    presentSheet(std::make_shared<Chooser>(ticked, chosen, finishChoosing));
}

void RVMSNSViewController::didCheckedCellArrayChange() {
    const share::Accounts ticked = msnsScrollView_->checkedSharerArray();
    const auto hasAny = [&](const auto& chosen) {
        return std::ranges::any_of(ticked,
                                   [&](const Account& account) { return !choicesOf(chosen, *account).empty(); });
    };
    headerView_->showMarkers(hasAny(chosenFriends_), hasAny(chosenTopics_));
}

void RVMSNSViewController::sendButtonClicked() {
    RVKShareService::shareService().cleanTasks();
    endEditingQuietly();
    if (isRefused(share::refusalToSend(msnsScrollView_->checkedSharerArray(), record().shareKitItemArray)))
        return;
    if (RVNetworkManager::manager().currentNetworkStatus() != net::NetworkStatus::NotReachable)
        return beginUpload();
    ui::showAlert(localized("Tips"),
                  localized("Bad network signal or no network connection, do you want to continue uploading?"),
                  localized("OK"), {localized("Cancel")}, this, [this](int button) {
                      if (button == 0)
                          beginUpload();
                  });
}

share::Message RVMSNSViewController::messageFor(const RVKSharer& account) const {
    share::Message message = headerView_->message();
    message.friends = choicesOf(chosenFriends_, account);
    message.topics = choicesOf(chosenTopics_, account);
    message.itemCount = int(record().shareKitItemArray.size());
    return message;
}

void RVMSNSViewController::beginUpload() {
    const share::Accounts ticked = msnsScrollView_->checkedSharerArray();
    if (isRefused(share::refusalOfOptions(ticked)))
        return;
    std::vector<RVMSNSUploadView::Destination> destinations;
    for (const Account& account : ticked)
        destinations.push_back({account, share::paramsForShare(*account, messageFor(*account))});

    // No second panel may open before this one has given the queue back.
    navigationController()->navigationBar().setUserInteractionEnabled(false);
    const auto uploadView = std::make_shared<RVMSNSUploadView>(std::move(destinations));
    uploadView->didClose.connect(this, [this, ticked] {
        for (const Account& account : ticked)
            didSharerSettingsChange(account);
        refresh();
        navigationController()->navigationBar().setUserInteractionEnabled(true);
    });
    uploadView->show(*navigationController()->view());
}
