#pragma once

#include "screens/camera/framework/RVCaptureModeControlView.h"

#include <optional>

namespace ui {
class ImageView;
}

class RVCaptureAntiShakingModeControlView : public RVCaptureModeControlView {
public:
    RVCaptureAntiShakingModeControlView();

    /// Without a level it shows the picture of the resting mode.
    void setShakingLevel(std::optional<int> level);

    void hideComponents() override;
    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;

private:
    std::shared_ptr<ui::ImageView> mark_;
};
