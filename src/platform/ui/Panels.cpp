#include "platform/ui/Panels.h"

#include "platform/image/Palette.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace ui::panels {

std::shared_ptr<View> makeBackdrop(const QRectF& frame) {
    auto backdrop = std::make_shared<View>(frame);
    backdrop->setBackgroundColor(kBackdropColor);
    backdrop->setAutoresizing(kFlexibleSize);
    return backdrop;
}

std::shared_ptr<View> addCard(View& parent, QSizeF size) {
    auto card = parent.add<View>(QRectF({}, size));
    card->setCenter(parent.bounds().center());
    card->setAutoresizing(kFlexibleMargins);
    card->setBackgroundColor(palette::kPanel);
    card->setCornerRadius(14);
    card->setClipsToBounds(true);
    card->setBorder(1, palette::kLine);
    card->setShadow({{0, 0, 0, 110}, {0, 6}, 16});
    return card;
}

void showInOverlay(const std::shared_ptr<View>& view, bool animated) {
    Window* const window = Application::instance().keyWindow();
    if (!window)
        return;
    withoutAnimation([&] {
        view->setFrame(window->overlay().bounds());
        view->setAlpha(0);
        window->overlay().addSubview(view);
    });
    animateIf(animated, kFadeDuration, [&] { view->setAlpha(1); });
}

void fadeOut(View& view, bool animated) {
    if (animated && view.window()) {
        const auto ghost = std::make_shared<View>(view.frame());
        ghost->setUserInteractionEnabled(false);
        ghost->setContents(view.snapshot(view.window()->pixelScale()));
        view.superview()->insertSubviewAbove(ghost, view);
        animate(
            kFadeDuration, [&] { ghost->setAlpha(0); },
            [weak = Weak<View>(ghost)](bool) { weak.notify(&View::removeFromSuperview); });
    }
    view.removeFromSuperview();
}

}  // namespace ui::panels
