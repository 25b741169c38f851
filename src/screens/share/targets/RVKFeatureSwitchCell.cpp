#include "screens/share/targets/RVKFeatureSwitchCell.h"

RVKFeatureSwitchCell::RVKFeatureSwitchCell(const image::Image& logo, const QString& key)
    : FeatureCell(logo, key), switchButton_(add<RVSwitch>()) {
    keyLabel().setNumberOfLines(2);
}

void RVKFeatureSwitchCell::layoutSubviews() {
    constexpr double kMargin = 4;
    FeatureCell::layoutSubviews();
    const double switchLeft = width() - kMargin - switchButton_->width();
    switchButton_->setFrame(band(switchLeft, width() - kMargin, switchButton_->height()));
    keyLabel().setFrame(band(keyLabel().frame().left(), switchLeft, keyLabel().height()));
}
