#pragma once

#include "platform/device/Hardware.h"
#include "platform/ui/View.h"

namespace ui {
class Button;
}  // namespace ui

class FanfoldButton;

class FanfoldButtonDelegate {
public:
    /// The list has opened or closed.
    virtual void fanfoldButtonShowItems(FanfoldButton& button, bool shown) = 0;
    virtual void fanfoldButtonSelectedItemChanged(FanfoldButton& button, int item) = 0;
    /// A switch of a menu is about to be turned over. Positions count from 0 and leave out the opening icon.
    virtual void fanfoldButtonItemSelectedStatusChanged(FanfoldButton& button, int position) = 0;

protected:
    ~FanfoldButtonDelegate() = default;
};

/// A round icon that fans out into a row of icons when it is tapped. It is either a chooser, which shows its selected
/// item and closes after a choice, or a menu of switches, whose first icon opens and closes it.
/// The view itself keeps the size and the place of the one icon.
class FanfoldButton : public ui::View {
public:
    /// Towards where the list opens.
    enum class Direction { Up, Left, Down, Right };

    /// With on-icons, one for each icon, it is a menu. There must be at least one icon.
    FanfoldButton(double buttonWidth, const std::vector<image::Image>& icons,
                  const std::vector<image::Image>& onIcons = {});

    void setDelegate(Weak<FanfoldButtonDelegate> delegate) { delegate_ = std::move(delegate); }
    void setStickDir(Direction direction);

    int curSelectedItem() const { return selectedItem_; }
    /// Both clamp the item. Only the second tells the delegate, if the item changes.
    void setCurSelectedItem(int item);
    void changeSelectedItem(int item);
    /// Sets a switch of a menu without telling the delegate. The first switch is item 1.
    void setItemSelectedStatus(int item, bool isSelected);

    bool isOpen() const { return isOpen_; }
    void hideButtonList() { setOpen(false); }

    /// The icons turn; the row stays where it is.
    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated);

    bool pointInside(QPointF point) const override;

private:
    void itemTapped(int item);
    void setOpen(bool open);
    void arrange();

    Weak<FanfoldButtonDelegate> delegate_;
    std::shared_ptr<ui::View> tray_;
    std::vector<std::shared_ptr<ui::Button>> items_;
    Direction direction_ = Direction::Right;
    int selectedItem_ = 0;
    bool isMenu_;
    bool isOpen_ = false;
};
