#pragma once

#include "screens/camera/framework/RVCaptureModeControlView.h"

namespace ui {
class ImageView;
}

/// The figure of the self-timer. At rest it shows the delay, and a tap on it chooses the next one.
class RVCaptureTimeLapseModeControlView : public RVCaptureModeControlView {
public:
    RVCaptureTimeLapseModeControlView();

    /// In seconds.
    int delay() const;

    /// Takes the chooser away until stopAnimation(), and has the figure swell and fade for a second.
    void showCountDownAnim(int secondsLeft);
    void stopAnimation();

    void hideComponents() override;
    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;

private:
    void tapAction();
    void showFigure(int number);

    std::shared_ptr<ui::ImageView> leftTimeBg_;
    std::shared_ptr<ui::ImageView> leftTimeIV_;
    size_t curType_ = 0;
};
