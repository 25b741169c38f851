#include "screens/share/targets/RVKFeatureSettingCell.h"

RVKFeatureSettingCell::RVKFeatureSettingCell(const image::Image& logo, const QString& key)
    : FeatureCell(logo, key), valueLabel_(add<ui::Label>()),
      disclosureIndicatorView_(add<ui::ImageView>(image::Image::named("arrow.png"))), button_(add<ui::Control>()) {
    valueLabel_->setFont(ui::font(kFontSize));
    valueLabel_->setAlignment(Qt::AlignRight);
}

void RVKFeatureSettingCell::layoutSubviews() {
    FeatureCell::layoutSubviews();
    valueLabel_->setFrame(band(keyLabel().frame().right() + 2, width() - kAccessoryWidth, keyLabel().height()));
    disclosureIndicatorView_->setCenter({width() - kAccessoryWidth / 2, height() / 2});
    button_->setFrame(bounds());
}
