#pragma once

#include "controls/RVRotatableNaviationController.h"
#include "frame/Scene.h"
#include "screens/share/accounts/RVSetServicesViewController.h"
#include "screens/share/composer/attachments/RVKImagePreveiwView.h"
#include "screens/share/composer/attachments/RVKShareImagesView.h"
#include "screens/share/pickers/Chosen.h"
#include "screens/share/targets/AccountListHost.h"

class RVMSNSScrollView;
namespace base {
struct Notification;
}
namespace share {
class ComposerHeader;
struct Message;
}  // namespace share

/// The compose screen: one message, with the items of the settings' share record, for all the accounts that are ticked.
/// It is the root of a portrait navigation controller, and Back leads to the record's `fromTag`.
class RVMSNSViewController : public ui::ViewController,
                             public share::AccountListHost,
                             public RVKShareImagesViewDelegate,
                             public RVKImagePreveiwViewDelegate,
                             public RVSetServicesViewControllerDelegate,
                             public RVRotatableNaviationControllerDelegate {
public:
    /// Makes the screen that changes the share record's items, and then dismisses its navigation controller.
    using ItemPickerFactory = std::function<std::shared_ptr<ui::ViewController>()>;

    explicit RVMSNSViewController(ItemPickerFactory makeItemPicker);

    unsigned supportedOrientations() const override { return ui::kPortraitOnly; }

private:
    using Account = std::shared_ptr<RVKSharer>;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool) override { refresh(); }
    void controllerWillDismiss() override { refresh(); }

    share::UploadItems itemsToShare() const override;
    void didCheckedCellArrayChange() override;
    void loginWithSharer(const RVKSharer& network) override;
    void setServicesAction() override { openAccounts("Share_AddMoreButtonClick"); }
    void didTextFieldBecomeFirstResponder(ui::TextField& field) override;
    bool forbidShowAlertView() const override { return forbidShowAlertView_; }
    void pushOptionPicker(std::shared_ptr<ui::ViewController> picker) override;

    void shareImagesViewPreviewButtonDidClicked(RVKShareImagesView& stack) override;
    void imagePreviewViewWillReloadData(RVKImagePreveiwView&) override { updateShareImageViewsData(); }
    void imagePreviewAddButtonClicked(RVKImagePreveiwView& grid) override;

    bool didAddSharer(const Account& account) override;
    void didRemoveSharer(const Account& account) override;
    void didSharerSettingsChange(const Account& account) override;

    void buildAccountsArea();
    void refresh();
    void updateShareImageViewsData();
    void keyboardWillShow(const base::Notification& notification);
    void moveContentUp(double distance, const base::Notification& notification);
    /// Ends all editing without a complaint about what was typed.
    void endEditingQuietly();

    void backAction();
    void captureAction();
    void presentSheet(std::shared_ptr<ui::ViewController> screen);
    void openAccounts(const QString& event);
    void switchToGalleryForGettingItems();
    template <typename Chooser, typename Item>
    void openChooser(const QString& event, bool (*supported)(const RVKSharer&), share::Chosen<Item>& chosen);

    void sendButtonClicked();
    void beginUpload();
    share::Message messageFor(const RVKSharer& account) const;

    ItemPickerFactory makeItemPicker_;
    RVSceneTag fromTag_ = RVSceneTag::Home;
    share::ChosenFriends chosenFriends_;
    share::ChosenTopics chosenTopics_;
    bool forbidShowAlertView_ = false;

    /// Holds all the content, so that the keyboard panel can push it up.
    std::shared_ptr<ui::View> mainBackgroundView_;
    std::shared_ptr<share::ComposerHeader> headerView_;
    std::shared_ptr<RVMSNSScrollView> msnsScrollView_;
    std::shared_ptr<RVTipView> tipView_;
    std::shared_ptr<share::AccountLogin> login_;
};
