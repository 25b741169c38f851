#include "screens/share/chooser/RVShareSSNSButton.h"

#include "platform/base/Localization.h"

RVShareSSNSButton::RVShareSSNSButton(share::TargetEntry entry) : View({{}, kSize}), entry_(std::move(entry)) {
    snsBtn_ = add<ui::Button>(QRectF(20, 20, 108, 108));
    snsBtn_->setBackgroundImage(image::Image::named(entry_.iconName));

    const auto snsName = add<ui::Label>(QRectF(-5, 148, 158, 30), localized(entry_.name));
    snsName->setFont(ui::font(18));
    snsName->setAlignment(Qt::AlignHCenter);
}
