#include "screens/share/accounts/AccountRow.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "screens/share/accounts/AccountSettings.h"
#include "sharekit/RVKSharer.h"

namespace share {
namespace {

constexpr double kMargin = 10;
constexpr double kGap = 8;
constexpr double kIconSize = 30;
constexpr QColor kDimText{192, 192, 192};

/// The same for both buttons, so that they line up.
double buttonWidth() {
    const auto widthOf = [](const QString& key) { return ui::textSize(localized(key), ui::boldFont(14)).width(); };
    return std::clamp(std::max(widthOf("Remove"), widthOf("Add")) + 2 * kGap, 60.0, 90.0);
}

}  // namespace

AccountRow::AccountRow(Kind kind)
    : TableCell(identifierOf(kind)), icon_(contentView().add<ui::ImageView>()), name_(contentView().add<ui::Label>()) {
    const bool isNetwork = kind == Kind::Network;
    setShowsSelection(false);
    name_->setFont(ui::boldFont(16));
    if (isNetwork) {
        name_->setTextColor(kDimText);
    } else {
        user_ = contentView().add<ui::Label>();
        user_->setFont(ui::boldFont(10));
        user_->setTextColor(kDimText);
    }
    if (kind == Kind::OneTapAccount) {
        checkBox_ = contentView().add<ui::ImageView>(rvImageNamed("CheckOff.png"), rvImageNamed("CheckOn.png"));
        return;
    }
    button_ = contentView().add<ui::Button>(QRectF(0, 0, buttonWidth(), kIconSize));
    button_->setFont(ui::boldFont(14));
    button_->setTitle(localized(isNetwork ? "Add" : "Remove"));
    button_->setBackgroundImage(
        rvImageNamed(isNetwork ? "RVKPublic_BtnStyle1.png" : "RVKPublic_BtnStyle2.png").stretchable(10, 0));
    button_->setExclusiveTouch(true);
}

void AccountRow::showSharer(const RVKSharer& sharer, std::function<void()> action) {
    icon_->setImage(rvImageNamed(sharer.iconName()));
    name_->setText(sharer.sharerName());
    if (user_)
        user_->setText(sharer.userName());
    if (checkBox_)
        checkBox_->setHighlighted(oneTapAccount().get() == &sharer);
    if (button_) {
        button_->removeActions(this);
        button_->onTap(this, std::move(action));
    }
}

void AccountRow::layoutSubviews() {
    TableCell::layoutSubviews();
    QRectF rest(kMargin, (height() - kIconSize) / 2, contentView().width() - 2 * kMargin, kIconSize);
    for (const auto& picture : {checkBox_, icon_}) {
        if (picture) {
            picture->setFrame({rest.topLeft(), QSizeF(kIconSize, kIconSize)});
            rest.setLeft(rest.left() + kIconSize + kGap);
        }
    }
    if (button_) {
        button_->setOrigin({rest.right() - button_->width(), rest.top()});
        rest.setRight(button_->frame().left() - kGap);
    }
    name_->setFrame(user_ ? rest.adjusted(0, -1, 0, -11) : rest);
    if (user_)
        user_->setFrame(rest.adjusted(0, 18, 0, 2));
}

}  // namespace share
