#pragma once

#include "screens/share/accounts/RVKPickerViewController.h"
#include "screens/share/targets/AccountListHost.h"
#include "screens/share/targets/UploadOptions.h"

class RVKFeatureSettingCell;
class RVMSNSCellView;

class RVMSNSCellViewDelegate {
public:
    virtual ~RVMSNSCellViewDelegate() = default;
    /// It has opened or closed. The call comes inside its animation.
    virtual void didCellChange(RVMSNSCellView&) {}
    /// It was unticked, or ticked when it had not been.
    virtual void didCheckChange(RVMSNSCellView&) {}
};

/// One account of the compose screen: a header that is ticked with a tap, and the account's upload options, which
/// unfold below it.
class RVMSNSCellView : public ui::View, public RVKPickerViewControllerDelegate {
public:
    /// The frame is that of the header. It starts closed and unticked.
    RVMSNSCellView(const QRectF& frame, std::shared_ptr<RVKSharer> sharer, Weak<share::AccountListHost> host);

    void setDelegate(Weak<RVMSNSCellViewDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<RVKSharer>& sharer() const { return sharer_; }
    /// Fills in the defaults of its settings, saves the accounts, and builds the options anew.
    void setSharer(std::shared_ptr<RVKSharer> sharer);

    bool isChecked() const { return isChecked_; }
    /// Also notes it in the account's settings, but does not save them.
    void setIsChecked(bool checked);
    ui::Button& dropDownButton() const { return *dropDownButton_; }

    /// Chooses the first album or folder unless one is chosen, and shows the choice.
    void updateAlbum();

private:
    void pickerViewControllerDidSelect(RVKPickerViewController& picker, const share::Option& choice) override;
    void paramsUpdate() override { setSharer(sharer_); }

    void checkBoxAction();
    void dropDownButtonAction();
    void placeOptions();
    void addParameter();
    std::shared_ptr<ui::View> makeOptionRow(share::UploadOption option);
    void storeText(share::UploadOption option, ui::TextField& field);
    void openPicker(share::UploadOption option);
    void showValues();

    std::shared_ptr<RVKSharer> sharer_;
    Weak<share::AccountListHost> host_;
    Weak<RVMSNSCellViewDelegate> delegate_;
    double headerHeight_;
    bool isOpen_ = false;
    bool isChecked_ = false;

    std::shared_ptr<ui::ImageView> checkBox_;
    std::shared_ptr<ui::ImageView> titleImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> userNameLabel_;
    std::shared_ptr<ui::Button> dropDownButton_;
    /// The options slide into this from behind the header.
    std::shared_ptr<ui::View> dropMaskView_;
    std::shared_ptr<ui::View> dropBackgroundView_;
    std::map<share::UploadOption, std::shared_ptr<RVKFeatureSettingCell>> valueRows_;
};
