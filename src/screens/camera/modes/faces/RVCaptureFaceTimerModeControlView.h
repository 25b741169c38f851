#pragma once

#include "platform/base/Timer.h"
#include "screens/camera/framework/RVCaptureModeControlView.h"

namespace camera {
class FaceMarks;
}

namespace ui {
class ImageView;
}

/// A frame to pose in, with the figures 3, 2, 1 in its middle, and the marks of the faces.
class RVCaptureFaceTimerModeControlView : public RVCaptureModeControlView {
public:
    RVCaptureFaceTimerModeControlView();

    camera::FaceMarks& marks() const { return *marks_; }

    /// Lights the frame and counts for two seconds. The function is not called after stopAnimation().
    void startCountDownAnimation(std::function<void()> didFinish);
    /// Also takes the marks away.
    void stopAnimation();

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;

private:
    /// One figure comes in as the one before it goes out. With 0 the last one only goes.
    void step(int figure, std::function<void()> didFinish);

    std::shared_ptr<ui::ImageView> backgroundIV_;
    std::shared_ptr<ui::View> countDownBgView_;
    std::shared_ptr<camera::FaceMarks> marks_;
    base::Timer stepTimer_{this};
};
