#include "screens/camera/modes/antishake/RVCaptureAntiShakingModeControlView.h"

#include "common/ImageTools.h"
#include "common/ViewTools.h"
#include "platform/base/Text.h"
#include "screens/camera/board/Decor.h"
#include "screens/camera/modes/Placement.h"

RVCaptureAntiShakingModeControlView::RVCaptureAntiShakingModeControlView()
    : mark_(camera::addPicture(*this, "asLevel10.png", camera::aboveLowestEdge(bounds(), currentOrientation()))) {
    mark_->setContentMode(ui::ContentMode::Center);
}

void RVCaptureAntiShakingModeControlView::setShakingLevel(std::optional<int> level) {
    mark_->setImage(rvImageNamed(level ? base::format("asLevel%d.png", *level) : "asTip.png"));
}

void RVCaptureAntiShakingModeControlView::hideComponents() {
    RVCaptureModeControlView::hideComponents();
    hideComponent(mark_);
}

void RVCaptureAntiShakingModeControlView::updateOrientationFrom(device::Orientation from, device::Orientation to,
                                                                bool animated) {
    RVCaptureModeControlView::updateOrientationFrom(from, to, animated);
    mark_->setCenter(camera::aboveLowestEdge(bounds(), to));
    common::updateOrientation(*mark_, from, to, animated);
}
