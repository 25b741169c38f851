#include "screens/share/widgets/Overlay.h"

#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace share {

void coverWindow(const std::shared_ptr<ui::View>& view) {
    ui::View& overlay = ui::Application::instance().keyWindow()->overlay();
    view->setFrame(overlay.bounds());
    view->setAutoresizing(ui::kFlexibleSize);
    overlay.addSubview(view);
    view->layoutIfNeeded();
}

}  // namespace share
