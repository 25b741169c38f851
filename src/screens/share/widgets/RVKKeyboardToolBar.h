#pragma once

#include "platform/ui/Bars.h"

class RVKKeyboardToolBar;

class RVKKeyboardToolBarDelegate {
public:
    virtual ~RVKKeyboardToolBarDelegate() = default;
    virtual void rvkKeyboardToolBarDoneButtonClicked(RVKKeyboardToolBar&) {}
    virtual void rvkKeyboardToolBarCancelButtonClicked(RVKKeyboardToolBar&) {}
};

/// The accessory bar of a text input. It only reports its buttons.
class RVKKeyboardToolBar : public ui::Toolbar {
public:
    enum class Type { Done = 0, CancelAndDone = 1 };

    explicit RVKKeyboardToolBar(Type type, double height = ui::kBarHeight);

    Type barType() const { return type_; }
    void setBarDelegate(Weak<RVKKeyboardToolBarDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    Type type_;
    Weak<RVKKeyboardToolBarDelegate> delegate_;
};
