#include "screens/share/targets/RVStatusCell.h"

namespace {

constexpr double kMargin = 10;
/// With the gap behind it.
constexpr double kSpinnerWidth = 30;
constexpr double kFontSize = 15;

QSizeF sizeOfText(const QString& text, bool busy, double rowWidth) {
    return ui::textSize(text, ui::font(kFontSize), rowWidth - kMargin - (busy ? kSpinnerWidth : 0));
}

}  // namespace

double RVStatusCell::heightFor(const QString& text, bool busy, double width) {
    return sizeOfText(text, busy, width).height() + 2 * kMargin;
}

RVStatusCell::RVStatusCell()
    : TableCell(kIdentifier), indicator_(contentView().add<ui::Spinner>()),
      statuslabel_(contentView().add<ui::Label>()),
      seperatorImageView_(contentView().add<ui::ImageView>(image::Image::named("CellLine.png"))) {
    setShowsSelection(false);
    statuslabel_->setFont(ui::font(kFontSize));
    statuslabel_->setNumberOfLines(0);
}

void RVStatusCell::setStatus(const QString& text, bool busy) {
    statuslabel_->setText(text);
    busy ? indicator_->start() : indicator_->stop();
    setNeedsLayout();
}

void RVStatusCell::layoutSubviews() {
    TableCell::layoutSubviews();
    const bool busy = indicator_->isSpinning();
    const QSizeF text = sizeOfText(statuslabel_->text(), busy, width());
    const double textLeft = (width() - text.width() + (busy ? kSpinnerWidth : 0)) / 2;
    statuslabel_->setFrame({QPointF(textLeft, (height() - text.height()) / 2), text});
    indicator_->setCenter({textLeft - kSpinnerWidth + indicator_->width() / 2, height() / 2});
    seperatorImageView_->setFrame({0, height() - 2, width(), 2});
}
