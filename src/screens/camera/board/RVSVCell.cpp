#include "screens/camera/board/RVSVCell.h"

#include "platform/base/Localization.h"
#include "platform/ui/Label.h"
#include "screens/camera/RVSelectViewItem.h"

namespace {

using image::Image;

constexpr QRectF kPageFrame{2, 2, 86, 88};
constexpr QRectF kNameFrame{0, 74, 86, 15};
constexpr double kIconRadius = 5;
constexpr double kFrameCap = 9;
constexpr ui::Transition kPageTurn{.kind = ui::Transition::Kind::CurlUp, .duration = 0.8};

}  // namespace

RVSVCell::RVSVCell()
    : RVGridViewCell(kReuseIdentifier), page_(add<View>(kPageFrame)), icon_(page_->add<ui::ImageView>(page_->bounds())),
      nameLabel_(icon_->add<ui::Label>(kNameFrame)) {
    sendSubviewToBack(*page_);
    page_->setUserInteractionEnabled(false);
    icon_->setClipsToBounds(true);
    icon_->setCornerRadius(kIconRadius);
    nameLabel_->setFont(ui::font(10));
    nameLabel_->setAlignment(Qt::AlignHCenter);
    nameLabel_->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.7f));
}

void RVSVCell::show(const RVSelectViewItem& item, bool isForEffect) {
    // A cell that is reused must not go on turning the page of another item.
    if (Image icon = Image::named(item.icon); icon != icon_->image()) {
        page_->removeAllAnimations();
        icon_->setImage(icon);
    }
    icon_->setHighlightedImage(Image::named(item.onIcon.isEmpty() ? item.icon : item.onIcon));
    icon_->setContentMode(isForEffect ? ui::ContentMode::ScaleToFill : ui::ContentMode::Center);
    nameLabel_->setText(localized(item.name));
    nameLabel_->setHidden(item.name.isEmpty());
    imageView().setImage(Image::named("EffectSelectBG.png").stretchable(kFrameCap, kFrameCap));
    imageView().setHighlightedImage(Image::named("EffectSelect.png").stretchable(kFrameCap, kFrameCap));
    imageView().setHidden(!isForEffect);
}

void RVSVCell::turnPage(ui::Completion completion) {
    page_->transition(
        kPageTurn, [] {}, std::move(completion));
}

void RVSVCell::selectedCell() {
    RVGridViewCell::selectedCell();
    icon_->setHighlighted(true);
}

void RVSVCell::deselectCell() {
    RVGridViewCell::deselectCell();
    icon_->setHighlighted(false);
}
