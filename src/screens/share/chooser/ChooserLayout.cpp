#include "screens/share/chooser/ChooserLayout.h"

namespace share {
namespace {

constexpr int kRows = 2;
constexpr double kRowPitch = 178;
constexpr double kMargin = 20;
constexpr double kButtonHeight = 60;
constexpr double kBottomMargin = 25;

}  // namespace

ChooserLayout::ChooserLayout(QSizeF screen, bool singleItem) {
    const double width = screen.width();
    const bool portrait = width < screen.height();
    columns_ = portrait ? 4 : 6;
    columnPitch_ = portrait ? 190 : 168;

    const double top = !portrait ? 30 : singleItem ? 222 : 282;
    panel = {0, top, width, screen.height() - top};
    grid = {0, 25, width, kRows * kRowPitch};
    pageControl = {(width - 40) / 2, grid.bottom(), 40, 20};

    const double buttonWidth = portrait ? 400 : 350;
    cancel = {(width - buttonWidth) / 2, panel.height() - kBottomMargin - kButtonHeight, buttonWidth, kButtonHeight};
    if (portrait) {
        oneTap = cancel.translated(0, -kButtonHeight - 7);
    } else if (singleItem) {
        cancel.moveLeft(kMargin);
        oneTap = cancel;
        oneTap.moveRight(width - kMargin);
    }
}

int ChooserLayout::pageCount(int targets) const {
    const int perPage = kRows * columns_;
    return std::max(1, (targets + perPage - 1) / perPage);
}

QPointF ChooserLayout::originOfTarget(int index) const {
    const auto [page, place] = std::div(index, kRows * columns_);
    const auto [row, column] = std::div(place, columns_);
    return {page * grid.width() + kMargin + column * columnPitch_, row * kRowPitch};
}

}  // namespace share
