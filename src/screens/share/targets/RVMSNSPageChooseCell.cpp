#include "screens/share/targets/RVMSNSPageChooseCell.h"

#include "screens/share/targets/TargetColors.h"
#include "sharekit/RVKSharer.h"

namespace {

QString iconStem(const RVKSharer& account) {
    switch (account.sharerType()) {
    case sharekit::SharerType::Sina: return "AtSinaIcon";
    case sharekit::SharerType::Tencent: return "AtTencentIcon";
    default: return "AtTwitterIcon";
    }
}

}  // namespace

RVMSNSPageChooseCell::RVMSNSPageChooseCell(const QRectF& frame, std::shared_ptr<RVKSharer> sharer)
    : Control(frame), sharer_(std::move(sharer)) {
    const QString stem = iconStem(*sharer_);
    titleImageView_ = add<ui::ImageView>(image::Image::named(stem + ".png"), image::Image::named(stem + "On.png"));
    titleImageView_->setCenter({22, height() / 2});
    userNameLabel_ = add<ui::Label>(QRectF(39, height() / 2 - 15, 80, 30), sharer_->userName());
    userNameLabel_->setFont(ui::boldFont(14));
    setIsChecked(false);
}

void RVMSNSPageChooseCell::setIsChecked(bool checked) {
    titleImageView_->setHighlighted(checked);
    userNameLabel_->setTextColor(checked ? QColor(Qt::white) : share::kSecondaryText);
}
