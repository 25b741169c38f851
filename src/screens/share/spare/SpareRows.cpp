#include "screens/share/spare/SpareRows.h"

namespace {

constexpr double kTextHeight = 40;
constexpr double kTallestBand = 50;
constexpr double kLogoSide = 30;
constexpr double kGap = 10;

/// Across a view, in the middle of its height.
QRectF stripOf(const ui::View& view, double height) {
    return {0, (view.height() - height) / 2, view.width(), height};
}

}  // namespace

RVKFeatureTextViewCell::RVKFeatureTextViewCell(QString reuseIdentifier)
    : TableCell(std::move(reuseIdentifier)), textView_(contentView().add<ui::TextView>()) {
    setShowsSelection(false);
    setBackgroundView(std::make_shared<ui::ImageView>(image::Image::named("EditBoxBlkBg.png").stretchable(30, 0)));
    textView_->setDelegate(this);
}

void RVKFeatureTextViewCell::textDidBeginEditing(ui::TextInput&) {
    delegate_.notify(&RVKFeatureTextViewCellDelegate::rvkFeatureTextViewCellDidClicked, *this);
}

void RVKFeatureTextViewCell::textDidEndEditing(ui::TextInput&) {
    delegate_.notify(&RVKFeatureTextViewCellDelegate::rvkFeatureTextViewCellDidEndEditing, *this);
}

void RVKFeatureTextViewCell::layoutSubviews() {
    TableCell::layoutSubviews();
    textView_->setFrame(stripOf(contentView(), kTextHeight));
}

RVKRVKQuickShareTableCell::RVKRVKQuickShareTableCell(QString reuseIdentifier)
    : TableCell(std::move(reuseIdentifier)), band_(contentView().add<ui::ImageView>()),
      logo_(contentView().add<ui::ImageView>()), snsNameLabel_(contentView().add<ui::Label>()) {
    setShowsSelection(false);
}

void RVKRVKQuickShareTableCell::setLeftPadding(double padding) {
    leftPadding_ = padding;
    setNeedsLayout();
}

void RVKRVKQuickShareTableCell::layoutSubviews() {
    TableCell::layoutSubviews();
    band_->setFrame(stripOf(contentView(), std::min(kTallestBand, contentView().height())));
    const QRectF line = stripOf(contentView(), kLogoSide);
    logo_->setFrame({leftPadding_, line.top(), kLogoSide, kLogoSide});
    snsNameLabel_->setFrame(line.adjusted(leftPadding_ + kLogoSide + kGap, 0, -kGap, 0));
}
