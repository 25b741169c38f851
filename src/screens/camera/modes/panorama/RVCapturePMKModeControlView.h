#pragma once

#include "screens/camera/framework/RVCaptureModeControlView.h"

class RVPMKProgressView;

class RVCapturePMKModeControlView : public RVCaptureModeControlView {
public:
    enum class State { Ready, Sweeping, Stitching };

    RVCapturePMKModeControlView();

    void setCurState(State state);
    void addThumb(const image::Image& thumbnail);

    void hideComponents() override;
    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;

private:
    void updateUI();
    void place(device::Orientation held);

    std::shared_ptr<RVPMKProgressView> thumbProgressView_;
    std::shared_ptr<ui::Label> takingLabel_;
    State state_ = State::Ready;
};
