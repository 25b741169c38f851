#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

/// An icon over a title. It shows its second icon while it is selected or pressed.
class RVToolBarAccessaryCell : public ui::Control {
public:
    RVToolBarAccessaryCell(const QRectF& frame, const QString& text, image::Image icon, image::Image onIcon);

private:
    void stateDidChange() override { cellIV_->setHighlighted(isSelected() || isHighlighted()); }

    std::shared_ptr<ui::ImageView> cellIV_;
};
