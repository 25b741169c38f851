#include "controls/BarButtons.h"

namespace controls {
namespace {

constexpr double kHeight = 28;
constexpr double kLeftCap = 20;
constexpr double kArrowWidth = 8;

std::shared_ptr<ui::Button> makeButton(const QString& art, const QString& title, double padding) {
    const QFont font = ui::boldFont(14);
    auto button = std::make_shared<ui::Button>(QRectF(0, 0, ui::textSize(title, font).width() + padding, kHeight));
    button->setFont(font);
    button->setTitle(title);
    button->setBackgroundImage(image::Image::named(art).stretchable(kLeftCap, 0));
    button->setBackgroundImage(image::Image::named(art + "Down").stretchable(kLeftCap, 0), ui::Button::kHighlighted);
    button->setExclusiveTouch(true);
    return button;
}

}  // namespace

std::shared_ptr<ui::Button> makeBackButton(const QString& title, base::Owner owner, std::function<void()> action,
                                           double padding) {
    auto button = makeButton("arrowBtnBg", title, padding);
    button->setTitleInsets({kArrowWidth, 0, 0, 0});
    button->onTap(std::move(owner), std::move(action));
    return button;
}

std::shared_ptr<ui::Button> makeSquareButton(const QString& title, base::Owner owner, std::function<void()> action,
                                             double padding) {
    auto button = makeButton("squareBtnBg", title, padding);
    button->onTap(std::move(owner), std::move(action));
    return button;
}

}  // namespace controls
