#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Button.h"

/// Posted when the menu has folded away.
inline const QString kPopupButtonCancelNotification = QStringLiteral("PopupButtonCancelNotification");

/// A menu whose items fan out in a quarter circle around a button, into a quarter that has room for them.
class RVPopupButton : public ui::PassThroughView {
public:
    /// The fan starts at the first of the two ways.
    enum class Direction { UpRight, RightDown, UpLeft, LeftDown };
    struct Placement {
        QPointF nail;  ///< The centre of the menu's own button.
        Direction direction;
    };

    static Placement placementFor(QPointF wanted, QSizeF room);
    /// From the nail to the centre of an item.
    static QPointF itemOffset(Direction direction, int index, int count);

    /// The frame is the area that the menu keeps to.
    explicit RVPopupButton(const QRectF& frame);

    void addSubItem(const QString& icon, base::Owner owner, std::function<void()> action);
    void showSubItems(QPointF position);
    /// Does nothing unless it is open.
    void shrink();

private:
    void fanOut();

    std::shared_ptr<ui::Button> topButton_;
    std::vector<std::shared_ptr<ui::Button>> subItems_;
    Direction direction_ = Direction::UpRight;
    bool open_ = false;
    base::Timer folded_{this};
};
