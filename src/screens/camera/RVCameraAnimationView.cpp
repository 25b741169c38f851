#include "screens/camera/RVCameraAnimationView.h"

#include "common/ImageTools.h"
#include "platform/ui/ImageView.h"

namespace {

// The halves meet along a slant, and so overlap.
constexpr QRectF kLeftHalf{0, 0, 731, 768};
constexpr QRectF kRightHalf{0, 0, 799.5, 768};

}  // namespace

RVCameraAnimationView::RVCameraAnimationView(const QRectF& frame)
    : View(frame), left_(add<ui::ImageView>(kLeftHalf, rvImageNamed("leftCover.png"))),
      right_(add<ui::ImageView>(kRightHalf, rvImageNamed("rightCover.png"))) {
    setStatus(Status::Closed);
}

void RVCameraAnimationView::setStatus(Status status) {
    status_ = status;
    const bool isClosed = status == Status::Closed;
    left_->setOrigin({isClosed ? 0 : -left_->width(), 0});
    right_->setOrigin({isClosed ? width() - right_->width() : width(), 0});
}
