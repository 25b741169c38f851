#pragma once

#include "platform/ui/View.h"

/// The shutter cover: two halves that slide together over the preview. It starts closed.
class RVCameraAnimationView : public ui::View {
public:
    enum class Status { Closed, Open };

    explicit RVCameraAnimationView(const QRectF& frame);

    Status status() const { return status_; }
    /// The halves slide if this is called inside an animation block.
    void setStatus(Status status);

private:
    std::shared_ptr<ui::View> left_;
    std::shared_ptr<ui::View> right_;
    Status status_ = Status::Closed;
};
