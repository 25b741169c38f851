#include "screens/share/widgets/RVKPopupViewTableCell.h"

namespace {

constexpr QMarginsF kTextMargins{39, 11.5, 32, 11.5};
constexpr double kFontSize = 17;
constexpr double kTickSize = 24;

}  // namespace

RVKPopupViewTableCell::RVKPopupViewTableCell()
    : TableCell(kIdentifier), valueLabel_(contentView().add<ui::Label>()),
      checkImageView_(contentView().add<ui::ImageView>(image::Image::named("SelectIcon.png"))) {
    setShowsSelection(false);
    setIsChecked(false);
    valueLabel_->setFont(ui::font(kFontSize));
    valueLabel_->setNumberOfLines(0);
}

double RVKPopupViewTableCell::heightFor(const QString& text, double width) {
    const double textWidth = width - kTextMargins.left() - kTextMargins.right();
    return ui::textSize(text, ui::font(kFontSize), textWidth).grownBy(kTextMargins).height();
}

void RVKPopupViewTableCell::layoutSubviews() {
    TableCell::layoutSubviews();
    valueLabel_->setFrame(contentView().bounds() - kTextMargins);
    checkImageView_->setFrame({10, (height() - kTickSize) / 2, kTickSize, kTickSize});
}
