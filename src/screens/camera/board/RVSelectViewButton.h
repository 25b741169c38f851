#pragma once

#include "platform/ui/View.h"
#include "screens/camera/board/RVSelectTarget.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

/// The button that opens the picker, with the current effect's name beside it. A long press clears the effect.
class RVSelectViewButton : public ui::View {
public:
    explicit RVSelectViewButton(const QRectF& frame);

    void onTap(base::Owner owner, std::function<void()> action);

    RVSelectTarget selectTarget() const { return selectTarget_; }
    /// Without a target the icon stays as it was.
    void setSelectTarget(RVSelectTarget target);
    void setIsItemNameOnLeft(bool onLeft);
    /// Hides the icon, and with it the way to the picker.
    void setOnlyShowName(bool onlyName);

    bool pointInside(QPointF point) const override;

private:
    void arrange();

    std::shared_ptr<ui::View> plate_;
    std::shared_ptr<ui::Button> button_;
    std::shared_ptr<ui::Label> nameLabel_;
    RVSelectTarget selectTarget_ = RVSelectTarget::None;
    bool isItemNameOnLeft_ = true;
};
