#include "screens/share/targets/FeatureCell.h"

namespace share {
namespace {

constexpr double kLogoLeft = 45;
constexpr double kLogoSize = 20;
constexpr double kKeyLeft = 75;
constexpr double kKeyHeight = 38;

}  // namespace

FeatureCell::FeatureCell(const image::Image& logo, const QString& key)
    : logoImageView_(add<ui::ImageView>(logo)), keyLabel_(add<ui::Label>(QRectF(), key)) {
    keyLabel_->setFont(ui::boldFont(kFontSize));
}

QRectF FeatureCell::band(double left, double right, double height) const {
    return {left, (this->height() - height) / 2, right - left, height};
}

void FeatureCell::layoutSubviews() {
    logoImageView_->setFrame(band(kLogoLeft, kLogoLeft + kLogoSize, kLogoSize));
    const double keyWidth = ui::textSize(keyLabel_->text(), keyLabel_->font()).width();
    keyLabel_->setFrame(band(kKeyLeft, kKeyLeft + keyWidth, kKeyHeight));
}

}  // namespace share
