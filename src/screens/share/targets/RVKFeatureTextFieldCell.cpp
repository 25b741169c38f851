#include "screens/share/targets/RVKFeatureTextFieldCell.h"

#include "screens/share/targets/TargetColors.h"

RVKFeatureTextFieldCell::RVKFeatureTextFieldCell(const image::Image& logo, const QString& key)
    : FeatureCell(logo, key), textField_(add<ui::TextField>()), cleanAllButton_(add<ui::Button>()) {
    textField_->useBoxedStyle();
    textField_->setBackgroundColor(Qt::transparent);
    textField_->setContents(image::Image::named("snsLabel.png").stretchable(9, 9));
    textField_->setFont(ui::font(kFontSize));
    textField_->setTextColor(share::kSecondaryText);
    textField_->setAlignment(Qt::AlignRight);
    textField_->setDelegate(this);
    cleanAllButton_->setImage(image::Image::named("ClearAll.png"));
    cleanAllButton_->onTap(this, [this] { cleanAllText(); });
}

void RVKFeatureTextFieldCell::cleanAllText() {
    textField_->setText({});
    textField_->becomeFirstResponder();
}

void RVKFeatureTextFieldCell::layoutSubviews() {
    constexpr double kFieldHeight = 30;
    constexpr double kGap = 10;
    FeatureCell::layoutSubviews();
    cleanAllButton_->setFrame(band(width() - kAccessoryWidth, width(), kFieldHeight));
    textField_->setFrame(band(keyLabel().frame().right() + kGap, width() - kAccessoryWidth, kFieldHeight));
}
