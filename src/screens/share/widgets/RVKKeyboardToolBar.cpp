#include "screens/share/widgets/RVKKeyboardToolBar.h"

#include "platform/base/Localization.h"
#include "platform/image/Palette.h"

RVKKeyboardToolBar::RVKKeyboardToolBar(Type type, double height) : Toolbar({0, 0, 320, height}), type_(type) {
    using Delegate = RVKKeyboardToolBarDelegate;
    const auto button = [this](const QString& title, void (Delegate::*callback)(RVKKeyboardToolBar&)) {
        return ui::makeBarButton(localized(title), this, [this, callback] { delegate_.notify(callback, *this); });
    };
    ui::BarItems items{ui::kFlexibleSpace, button("Done", &Delegate::rvkKeyboardToolBarDoneButtonClicked)};
    if (type == Type::CancelAndDone) {
        items.insert(items.begin(), button("Cancel", &Delegate::rvkKeyboardToolBarCancelButtonClicked));
        items.front()->setBackgroundColor(palette::kPressed);
    }
    setItems(std::move(items));
}
