#include "screens/share/targets/ChooseCell.h"

#include "screens/share/targets/TargetColors.h"

namespace share {

using image::Image;

ChooseCell::ChooseCell(const QString& uncheckedImage, const QString& checkedImage, double nameLeft)
    : TableCell(kIdentifier), nameLeft_(nameLeft), nameLabel_(contentView().add<ui::Label>()),
      checkImageView_(contentView().add<ui::ImageView>(Image::named(uncheckedImage), Image::named(checkedImage))),
      seperatorImageView_(add<ui::ImageView>(Image::named("CellLine.png"))) {
    setShowsSelection(false);
    setBackgroundColor(kChooserGround);
    nameLabel_->setFont(ui::font(15));
    checkImageView_->setContentMode(ui::ContentMode::Center);
}

void ChooseCell::layoutSubviews() {
    constexpr double kCheckSize = 37;
    constexpr double kNameHeight = 21;
    constexpr double kNameRightMargin = 3;
    TableCell::layoutSubviews();
    checkImageView_->setFrame({7, (height() - kCheckSize) / 2, kCheckSize, kCheckSize});
    nameLabel_->setFrame(
        {nameLeft_, (height() - kNameHeight) / 2, contentView().width() - nameLeft_ - kNameRightMargin, kNameHeight});
    seperatorImageView_->setFrame({0, height() - 2, width(), 2});
}

}  // namespace share
