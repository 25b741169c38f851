#pragma once

#include "platform/ui/Button.h"
#include "screens/editor/Edits.h"

namespace editor {

/// The four buttons that choose the tool. That of the current tool is lit and cannot be pressed.
class MainToolBar : public ui::View {
public:
    MainToolBar();

    void setCurrentTool(Tool tool);

    base::Signal<Tool> pressed;

private:
    std::vector<std::shared_ptr<ui::Button>> buttons_;
};

}  // namespace editor
