#include "screens/editor/RVToolBarAccessaryCell.h"

namespace {

constexpr double kTitleOverlap = 5;
constexpr double kTitleSize = 18;

}  // namespace

RVToolBarAccessaryCell::RVToolBarAccessaryCell(const QRectF& frame, const QString& text, image::Image icon,
                                               image::Image onIcon)
    : Control(frame), cellIV_(add<ui::ImageView>(std::move(icon), std::move(onIcon))) {
    setExclusiveTouch(true);
    const double side = height() / 2;
    cellIV_->setFrame({(width() - side) / 2, height() / 8, side, side});
    const auto title =
        add<ui::Label>(QRectF(0, cellIV_->frame().bottom() - kTitleOverlap, width(), height() / 4), text);
    title->setFont(ui::font(kTitleSize));
    title->setAlignment(Qt::AlignHCenter);
}
