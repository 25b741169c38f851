#pragma once

#include "platform/ui/ImageView.h"

/// One of the shaded regions beside the classic band, with a handle along the edge that faces it. It takes no touches.
class AxisDragView : public ui::View {
public:
    /// The upper region has its handle at the bottom.
    explicit AxisDragView(bool isUp);

    /// Beside a vertical band it is turned a quarter clockwise.
    void place(const QRectF& frame, bool turned);
    void setIsHighlighted(bool highlighted) { dragHandleImageView_->setHighlighted(highlighted); }

private:
    bool isUp_;
    std::shared_ptr<ui::ImageView> dragHandleImageView_;
};
