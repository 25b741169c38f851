#include "screens/collage/StackedButton.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"

namespace collage {
namespace {

constexpr unsigned kOnStates[] = {ui::Button::kHighlighted, ui::Button::kSelected, ui::Button::kDisabled};

}  // namespace

void StackedButton::show(const QString& icon, const QString& title) {
    setImage(rvImageNamed(icon + ".png"));
    for (const unsigned state : kOnStates)
        setImage(rvImageNamed(icon + "On.png"), state);
    setTitle(localized(title));
    setDimsWhenDisabled(false);
    titleLabel().setNumberOfLines(2);
    titleLabel().setAlignment(Qt::AlignHCenter);
}

void StackedButton::layoutSubviews() {
    Button::layoutSubviews();
    const QSizeF icon = image().size();
    const double titleHeight = titleLabel().sizeThatFits(size()).height();
    const double top = (height() - icon.height() - titleHeight) / 2;
    imageView().setFrame({{(width() - icon.width()) / 2, top}, icon});
    titleLabel().setFrame({0, top + icon.height(), width(), titleHeight});
}

void setBackgrounds(ui::Button& button, const QString& name, double leftCap) {
    button.setBackgroundImage(rvImageNamed(name + ".png").stretchable(leftCap, 0));
    for (const unsigned state : kOnStates)
        button.setBackgroundImage(rvImageNamed(name + "On.png").stretchable(leftCap, 0), state);
    button.setDimsWhenDisabled(false);
}

}  // namespace collage
