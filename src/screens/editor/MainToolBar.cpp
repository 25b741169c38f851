#include "screens/editor/MainToolBar.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "platform/image/Palette.h"
#include "screens/editor/Layout.h"

namespace editor {
namespace {

struct ToolLook {
    QString title;
    QString icon;
};
const ToolLook kTools[] = {
    {"Enhance", "modeTBbar"}, {"Effect", "effectTBbar"}, {"Beauty", "beautyTBbar"}, {"General", "GeneralTBbar"}};

constexpr double kTitleSize = 20;
constexpr double kBackgroundCap = 10;

QMarginsF shiftBy(double dx, double dy) {
    return {dx, dy, -dx, -dy};
}

void dress(ui::Button& button, const ToolLook& look) {
    using ui::Button;
    for (const unsigned state : {Button::kNormal, Button::kHighlighted, Button::kDisabled}) {
        const bool lit = state != Button::kNormal;
        const QString suffix = lit ? "On.png" : ".png";
        button.setBackgroundImage(rvImageNamed("stitchBottomBtn" + suffix).stretchable(kBackgroundCap, 0), state);
        button.setImage(rvImageNamed(look.icon + suffix), state);
        button.setTitleColor(lit ? palette::kAccent : palette::kText, state);
    }
    button.setDimsWhenDisabled(false);
    button.setFont(ui::boldFont(kTitleSize));
    button.setTitle(localized(look.title));

    // A button sets icon and title side by side; this stacks them.
    const QSizeF icon = button.image().size();
    const QSizeF title = ui::textSize(button.title(), button.titleLabel().font());
    button.setImageInsets(shiftBy(title.width() / 2, -title.height() / 2));
    button.setTitleInsets(shiftBy(-icon.width() / 2, icon.height() / 2));
}

}  // namespace

MainToolBar::MainToolBar() : View(kToolBar) {
    const double buttonWidth = width() / std::size(kTools);
    for (int index = 0; index < std::ssize(kTools); ++index) {
        const auto button = add<ui::Button>(QRectF(index * buttonWidth, 0, buttonWidth, height()));
        dress(*button, kTools[index]);
        button->onTap(this, [this, index] { pressed(Tool(index)); });
        buttons_.push_back(button);
    }
}

void MainToolBar::setCurrentTool(Tool tool) {
    for (std::size_t index = 0; index < buttons_.size(); ++index)
        buttons_[index]->setEnabled(Tool(index) != tool);
}

}  // namespace editor
