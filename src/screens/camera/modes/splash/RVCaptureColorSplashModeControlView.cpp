#include "screens/camera/modes/splash/RVCaptureColorSplashModeControlView.h"

#include "common/ImageTools.h"
#include "platform/base/Text.h"
#include "platform/ui/ImageView.h"
#include "screens/camera/modes/Placement.h"

namespace {

using camera::kPreviewArea;

constexpr QRectF kRestingBounds{0, 0, 68, 68};
constexpr QRectF kTouchedBounds{0, 0, 100, 100};
constexpr QRectF kParkedBounds{0, 0, 58, 58};
constexpr QPointF kLockButtonCenter{905, 39.5};

constexpr int kLastFrameNumber = 23;
constexpr double kRoundDuration = 1;
constexpr double kRelaxDuration = 0.5;
constexpr double kParkDuration = 0.2;

std::vector<image::Image> circleFrames() {
    std::vector<image::Image> frames;
    for (int number = 1; number <= kLastFrameNumber; number += 2)
        frames.push_back(rvImageNamed(base::format("takeColorCircle%d.png", number)));
    return frames;
}

}  // namespace

RVCaptureColorSplashModeControlView::RVCaptureColorSplashModeControlView()
    : circleIV_(add<ui::ImageView>(kRestingBounds)) {
    circleIV_->setCenter(kPreviewArea.center());
    circleIV_->playFrames(circleFrames(), kRoundDuration);
}

void RVCaptureColorSplashModeControlView::setColorSplashLocked(bool locked) {
    isLocked_ = locked;
    if (locked) {
        ui::animate(kParkDuration, [this] {
            circleIV_->setBounds(kParkedBounds);
            circleIV_->setCenter(kLockButtonCenter);
        });
    } else {
        circleIV_->setBounds(kRestingBounds);
        updateCirclePos(kPreviewArea.center());
    }
}

void RVCaptureColorSplashModeControlView::updateCirclePos(QPointF point) {
    constexpr QRectF kArea = RVFEWOpView::kTapArea;
    const QPointF inside(std::clamp(point.x(), kArea.left(), kArea.right()),
                         std::clamp(point.y(), kArea.top(), kArea.bottom()));
    circleIV_->setCenter(inside);
    if (posChanged_)
        posChanged_({inside.x() / kPreviewArea.width(), inside.y() / kPreviewArea.height()});
}

void RVCaptureColorSplashModeControlView::relaxCircle() {
    ui::animate(kRelaxDuration, [this] { circleIV_->setBounds(kRestingBounds); });
}

void RVCaptureColorSplashModeControlView::hideComponents() {
    RVCaptureModeControlView::hideComponents();
    hideComponent(circleIV_);
}

void RVCaptureColorSplashModeControlView::touchesBegan(const ui::Touches& touches) {
    RVCaptureModeControlView::touchesBegan(touches);
    const QPointF point = touches.front()->location(this);
    if (isPicking()) {
        updateCirclePos(point);
        circleIV_->setBounds(kTouchedBounds);
    }
    doFocusAndExposure(point);
}

void RVCaptureColorSplashModeControlView::touchesMoved(const ui::Touches& touches) {
    const QPointF point = touches.front()->location(this);
    if (isPicking())
        updateCirclePos(point);
    doExposure(point);
}

void RVCaptureColorSplashModeControlView::touchesEnded(const ui::Touches& touches) {
    const QPointF point = touches.front()->location(this);
    if (isPicking()) {
        updateCirclePos(point);
        relaxCircle();
    }
    RVCaptureModeControlView::touchesEnded(touches);
    doFocusAndExposure(point);
}

// As when a pinch takes the touch away.
void RVCaptureColorSplashModeControlView::touchesCancelled(const ui::Touches& touches) {
    if (isPicking())
        relaxCircle();
    RVCaptureModeControlView::touchesCancelled(touches);
}
