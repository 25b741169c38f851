#pragma once

#include "frame/RVStitchConfiguration.h"
#include "platform/ui/Button.h"

namespace collage {

/// What lies around the collage: an arrow at each side, a row of tools, and the three kinds along the bottom.
class CollageBars : public ui::PassThroughView {
public:
    using Mode = RVStitchConfiguration::Mode;
    enum class Tool { Add, Random, LayoutEdit, Reset, Save, Edit };

    explicit CollageBars(const QRectF& frame);

    /// Marks the kind, and shows the tools that it has.
    void showMode(Mode mode);
    void showLayoutEditing(bool editing);
    void setLayoutEditEnabled(bool enabled) { tools_.at(Tool::LayoutEdit)->setEnabled(enabled); }

    base::Signal<Mode> modeChosen;
    base::Signal<Tool> toolChosen;
    /// -1 for the left arrow and 1 for the right.
    base::Signal<int> arrowTapped;

private:
    void addArrow(const QString& picture, double x, int steps);
    void createStitchTypeBtns();
    void createOpBtns();

    std::map<Mode, std::shared_ptr<ui::Button>> kinds_;
    std::map<Tool, std::shared_ptr<ui::Button>> tools_;
};

}  // namespace collage
