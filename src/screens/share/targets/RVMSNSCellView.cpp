#include "screens/share/targets/RVMSNSCellView.h"

#include "common/ImageTools.h"
#include "screens/share/Notices.h"
#include "screens/share/targets/RVKFeatureSettingCell.h"
#include "screens/share/targets/RVKFeatureSwitchCell.h"
#include "screens/share/targets/RVKFeatureTextFieldCell.h"
#include "screens/share/targets/TargetColors.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/RVKSharer.h"

#include <numbers>

using share::UploadOption;

namespace {

constexpr double kGap = 5;
constexpr double kLargestBox = 40;
constexpr double kLabelWidth = 170;
constexpr double kArrowSize = 30;
constexpr double kUnfoldDuration = 0.25;

void saveAccounts() {
    RVKShareService::shareService().saveSharers();
}

std::shared_ptr<RVKPickerViewController> makePrivacyPicker(const RVKSharer& account) {
    const share::Options levels = share::privacyOptions(account);
    const QString stored = account.featureSettingsDict().value(share::kPrivacy).toString();
    const auto chosen = std::ranges::find(levels, stored, &share::Option::key);
    return std::make_shared<RVKPickerViewController>(localized("Privacy"), levels,
                                                     chosen == levels.end() ? kNotFound : int(chosen - levels.begin()));
}

}  // namespace

RVMSNSCellView::RVMSNSCellView(const QRectF& frame, std::shared_ptr<RVKSharer> sharer,
                               Weak<share::AccountListHost> host)
    : View(frame), host_(std::move(host)), headerHeight_(frame.height()) {
    setBackgroundColor(share::kAccountGround);
    setBorder(1, share::kAccountOutline);
    setCornerRadius(10);
    setClipsToBounds(true);

    dropMaskView_ = add<ui::View>(QRectF(0, headerHeight_, width(), 0));
    dropMaskView_->setClipsToBounds(true);
    dropBackgroundView_ = dropMaskView_->add<ui::View>(dropMaskView_->bounds());

    const double side = std::min(headerHeight_ - 2 * kGap, kLargestBox);
    const QRectF box(kGap, (headerHeight_ - side) / 2, side, side);
    checkBox_ = add<ui::ImageView>(box, rvImageNamed("CheckOff.png"));
    checkBox_->setHighlightedImage(rvImageNamed("CheckOn.png"));
    titleImageView_ = add<ui::ImageView>(box.translated(side + kGap, 0));
    const double textLeft = titleImageView_->frame().right() + kGap;
    titleLabel_ = add<ui::Label>(QRectF(textLeft, box.top() - 1, kLabelWidth, side * 2 / 3));
    titleLabel_->setFont(ui::boldFont(16));
    userNameLabel_ = add<ui::Label>(QRectF(textLeft, box.bottom() - 12, kLabelWidth, 14));
    userNameLabel_->setFont(ui::boldFont(10));
    userNameLabel_->setTextColor(share::kSecondaryText);

    const auto header = add<ui::Control>(bounds());
    header->onTap(this, [this] { checkBoxAction(); });
    dropDownButton_ =
        add<ui::Button>(QRectF(width() - kArrowSize, (headerHeight_ - kArrowSize) / 2, kArrowSize, kArrowSize));
    dropDownButton_->setImage(rvImageNamed("SNSDetail.png"));
    dropDownButton_->onTap(this, [this] { dropDownButtonAction(); });

    dropDownButton_->setAutoresizing(ui::kFlexibleLeftMargin);
    header->setAutoresizing(ui::kFlexibleWidth);
    dropMaskView_->setAutoresizing(ui::kFlexibleWidth);
    dropBackgroundView_->setAutoresizing(ui::kFlexibleWidth);
    setSharer(std::move(sharer));
}

void RVMSNSCellView::setSharer(std::shared_ptr<RVKSharer> sharer) {
    sharer_ = std::move(sharer);
    sharer_->featureSettingsDict() = share::featureSettingDictForSharer(*sharer_);
    saveAccounts();
    titleImageView_->setImage(sharer_->iconName().isEmpty() ? image::Image() : rvImageNamed(sharer_->iconName()));
    titleLabel_->setText(sharer_->sharerName());
    userNameLabel_->setText(sharer_->userName());
    addParameter();
}

void RVMSNSCellView::setIsChecked(bool checked) {
    const bool wasChecked = std::exchange(isChecked_, checked);
    checkBox_->setHighlighted(checked);
    sharer_->featureSettingsDict()[share::kIsChecked] = checked;
    if (!checked || !wasChecked)
        delegate_.notify(&RVMSNSCellViewDelegate::didCheckChange, *this);
}

void RVMSNSCellView::checkBoxAction() {
    if (!isChecked_ && host_) {
        if (const QString refusal = share::refusalOf(*sharer_, host_->itemsToShare()); !refusal.isEmpty())
            return share::showNotice("Tip", refusal);
    }
    setIsChecked(!isChecked_);
    saveAccounts();
}

void RVMSNSCellView::dropDownButtonAction() {
    isOpen_ = !isOpen_;
    if (!isOpen_)
        endEditing();
    ui::animate(kUnfoldDuration, [this] {
        placeOptions();
        dropDownButton_->setTransform(isOpen_ ? ui::rotation(std::numbers::pi) : QTransform());
        delegate_.notify(&RVMSNSCellViewDelegate::didCellChange, *this);
    });
}

void RVMSNSCellView::placeOptions() {
    const double optionsHeight = dropBackgroundView_->height();
    setFrameSize({width(), headerHeight_ + (isOpen_ ? optionsHeight : 0)});
    dropMaskView_->setFrameSize({width(), optionsHeight});
    dropBackgroundView_->setOrigin({0, isOpen_ ? 0 : -optionsHeight});
}

void RVMSNSCellView::addParameter() {
    // The list may add a row inside an animation, which is not meant for what the row hides.
    ui::withoutAnimation([this] {
        dropBackgroundView_->removeAllSubviews();
        valueRows_.clear();
        double y = 0;
        for (const UploadOption option : share::uploadOptionsOf(*sharer_)) {
            const auto line = dropBackgroundView_->add<ui::View>(QRectF(0, y, width(), 1));
            line->setBackgroundColor(share::kAccountOutline);
            line->setAutoresizing(ui::kFlexibleWidth);
            const auto row = makeOptionRow(option);
            row->setFrame({0, y, width(), headerHeight_});
            row->setAutoresizing(ui::kFlexibleWidth);
            dropBackgroundView_->addSubview(row);
            y += headerHeight_;
        }
        dropBackgroundView_->setFrameSize({width(), y});
        dropDownButton_->setHidden(y == 0);
        placeOptions();
    });
    showValues();
}

std::shared_ptr<ui::View> RVMSNSCellView::makeOptionRow(UploadOption option) {
    const share::UploadOptionForm& form = share::formOf(option);
    const image::Image logo = rvImageNamed(form.iconName);
    const QString key = localized(form.label);

    if (option == UploadOption::SendFeed) {
        const auto row = std::make_shared<RVKFeatureSwitchCell>(logo, key);
        RVSwitch& toggle = row->switchButton();
        toggle.setOn(share::shownValue(*sharer_, option) == "1");
        toggle.on(ui::Control::kValueChanged, this, [this, &toggle] {
            sharer_->featureSettingsDict()[share::kSendFeed] = QString(toggle.isOn() ? "1" : "0");
            saveAccounts();
        });
        return row;
    }
    if (option == UploadOption::Title || option == UploadOption::Tags) {
        const auto row = std::make_shared<RVKFeatureTextFieldCell>(logo, key);
        row->textField().setText(share::shownValue(*sharer_, option));
        row->didBeginEditing.connect(this, [this](ui::TextField& field) {
            host_.notify(&share::AccountListHost::didTextFieldBecomeFirstResponder, field);
        });
        row->didEndEditing.connect(this, [this, option](ui::TextField& field) { storeText(option, field); });
        return row;
    }
    const auto row = std::make_shared<RVKFeatureSettingCell>(logo, key);
    row->button().onTap(this, [this, option] { openPicker(option); });
    return valueRows_[option] = row;
}

void RVMSNSCellView::storeText(UploadOption option, ui::TextField& field) {
    const bool isYoukuTags = option == UploadOption::Tags && sharer_->sharerType() == sharekit::SharerType::Youku;
    if (isYoukuTags && host_ && !host_->forbidShowAlertView()) {
        field.setText(field.text().trimmed());
        if (const QString complaint = share::youkuTagComplaint(field.text()); !complaint.isEmpty())
            share::showNotice("Tip", complaint);
    }
    sharer_->featureSettingsDict()[share::formOf(option).settingsKey] = field.text();
    saveAccounts();
}

void RVMSNSCellView::openPicker(UploadOption option) {
    const auto picker = option == UploadOption::Privacy ? makePrivacyPicker(*sharer_)
                                                        : std::make_shared<RVKPickerViewController>(sharer_);
    picker->setTag(int(option));
    picker->setDelegate(this);
    host_.notify(&share::AccountListHost::pushOptionPicker, picker);
}

void RVMSNSCellView::pickerViewControllerDidSelect(RVKPickerViewController& picker, const share::Option& choice) {
    if (UploadOption(picker.tag()) == UploadOption::Privacy)
        sharer_->featureSettingsDict()[share::kPrivacy] = choice.key;
    else
        share::chooseAlbum(*sharer_, choice);
    saveAccounts();
    showValues();
}

void RVMSNSCellView::updateAlbum() {
    share::updateDefaultAlbumForShare(*sharer_);
    showValues();
}

void RVMSNSCellView::showValues() {
    for (const auto& [option, row] : valueRows_)
        row->setValueString(share::shownValue(*sharer_, option));
}
