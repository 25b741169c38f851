#include "screens/share/chooser/OneTapButton.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "sharekit/RVKSharer.h"

namespace share {
namespace {

constexpr double kDisclosureWidth = 50;
constexpr double kIconSize = 30;
constexpr double kGap = 5;

}  // namespace

OneTapButton::OneTapButton(const RVKSharer* account) {
    setBackgroundImage(rvImageNamed("RVKOneTap_OneTapBtn.png").stretchable(20, 20));
    label_ = add<ui::Label>();
    if (!account) {
        label_->setText(localized("Set Quick Share Account"));
        label_->setAlignment(Qt::AlignHCenter);
        label_->setNumberOfLines(2);
        return;
    }
    label_->setText(account->userName());
    label_->setFont(ui::font(15));
    icon_ = add<ui::ImageView>(QRectF(), rvImageNamed(account->iconName()));
    divider_ = add<ui::ImageView>(rvImageNamed("QShareAccSet.png"));
    disclosure_ = add<ui::Button>();
    disclosure_->setImage(rvImageNamed("AccSet.png"));
}

void OneTapButton::layoutSubviews() {
    Button::layoutSubviews();
    if (disclosure_)
        return layOutAccount();
    label_->setFrame(bounds().adjusted(4, kGap, -4, -kGap));
    const bool fits = ui::textSize(label_->text(), ui::font(18)).width() <= label_->width();
    label_->setFont(ui::font(fits ? 18 : 14));
}

void OneTapButton::layOutAccount() {
    const double dividerX = width() - kDisclosureWidth;
    disclosure_->setFrame({dividerX, 0, kDisclosureWidth, height()});
    divider_->setFrame({dividerX, kGap, 2, height() - 2 * kGap});

    // The name is centred as far as the divider lets it, and cut short when it leaves the icon no room.
    const double nameWidth = std::min(ui::textSize(label_->text(), label_->font()).width(), width() - 100);
    const double x = std::min((width() - nameWidth) / 2, dividerX - kGap - nameWidth);
    label_->setFrame({x, kGap, nameWidth, height() - 2 * kGap});
    icon_->setFrame({x - kGap - kIconSize, (height() - kIconSize) / 2, kIconSize, kIconSize});
}

}  // namespace share
