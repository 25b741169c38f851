#include "screens/collage/CollageBars.h"

#include "common/ImageTools.h"
#include "screens/collage/StackedButton.h"

namespace collage {
namespace {

using Mode = CollageBars::Mode;
using Tool = CollageBars::Tool;

constexpr QSizeF kArrowSize{25, 76};
constexpr QPointF kLeftArrowCenter{14, 410};
constexpr QSizeF kKindSize{256, 88};
constexpr double kKindCap = 10;
constexpr QSizeF kToolSize{70, 35};
constexpr double kToolPitch = 80;
constexpr double kToolLift = 20;
constexpr double kToolCap = 13;

struct Kind {
    Mode mode;
    const char* title;
    const char* icon;
};
constexpr Kind kKinds[] = {
    {Mode::Template, "Template", "stitchTemplate"},
    {Mode::Free, "Free", "stitchFree"},
    {Mode::Joined, "Join", "stitchSplice"},
};

constexpr std::pair<Tool, const char*> kToolIcons[] = {
    {Tool::Add, "stitchAdd.png"},      {Tool::Random, "stitchRand.png"}, {Tool::LayoutEdit, "stitchAdjust.png"},
    {Tool::Reset, "stitchRevert.png"}, {Tool::Save, "stitchSave.png"},   {Tool::Edit, "stitchEdit.png"},
};

std::vector<Tool> toolsOf(Mode mode) {
    using enum CollageBars::Tool;
    switch (mode) {
    case Mode::Free: return {Add, Random, Reset, Save, Edit};
    case Mode::Joined: return {Add, Save, Edit};
    case Mode::Template: break;
    }
    return {Add, Random, LayoutEdit, Save, Edit};
}

image::Image toolBackground(const QString& name) {
    return rvImageNamed(name).stretchable(kToolCap, 0);
}

}  // namespace

CollageBars::CollageBars(const QRectF& frame) : PassThroughView(frame) {
    createStitchTypeBtns();
    addArrow("stitchLeft.png", kLeftArrowCenter.x(), -1);
    addArrow("stitchRight.png", width() - kLeftArrowCenter.x(), 1);
    createOpBtns();
}

void CollageBars::addArrow(const QString& picture, double x, int steps) {
    const auto arrow = add<ui::Button>(QRectF({}, kArrowSize));
    arrow->setCenter({x, kLeftArrowCenter.y()});
    arrow->setImage(rvImageNamed(picture));
    arrow->onTap(this, [this, steps] { arrowTapped(steps); });
}

void CollageBars::createStitchTypeBtns() {
    QRectF place({0, height() - kKindSize.height()}, kKindSize);
    for (const Kind& kind : kKinds) {
        const auto button = add<StackedButton>(place);
        button->setFont(ui::boldFont(15));
        button->show(kind.icon, kind.title);
        setBackgrounds(*button, "stitchBottomBtn", kKindCap);
        button->onTap(this, [this, mode = kind.mode] { modeChosen(mode); });
        kinds_[kind.mode] = button;
        place.translate(place.width(), 0);
    }
}

void CollageBars::createOpBtns() {
    const double top = height() - kKindSize.height() - kToolLift - kToolSize.height();
    for (const auto& [tool, icon] : kToolIcons) {
        const auto button = add<ui::Button>(QRectF({0, top}, kToolSize));
        button->setImage(rvImageNamed(icon));
        button->setBackgroundImage(toolBackground(tool == Tool::Edit ? "stitchToolEditBtn.png" : "stitchToolBtn.png"));
        for (const unsigned state : {ui::Button::kHighlighted, ui::Button::kSelected})
            button->setBackgroundImage(toolBackground("stitchToolBtnOn.png"), state);
        button->onTap(this, [this, tool = tool] { toolChosen(tool); });
        tools_[tool] = button;
    }
}

void CollageBars::showMode(Mode mode) {
    for (const auto& [kind, button] : kinds_)
        button->setEnabled(kind != mode);
    for (const auto& [tool, button] : tools_)
        button->setHidden(true);

    const std::vector<Tool> shown = toolsOf(mode);
    double x = (width() - kToolPitch * double(shown.size() - 1)) / 2;
    for (const Tool tool : shown) {
        ui::Button& button = *tools_.at(tool);
        button.setHidden(false);
        button.setCenter({x, button.center().y()});
        x += kToolPitch;
    }
}

void CollageBars::showLayoutEditing(bool editing) {
    tools_.at(Tool::LayoutEdit)->setSelected(editing);
}

}  // namespace collage
