#pragma once

#include "platform/device/Hardware.h"
#include "platform/ui/Control.h"

namespace ui {
class ImageView;
class PanGesture;
}  // namespace ui

/// The upright switch between video, at the top, and photo. Each change by the user sends kValueChanged once.
class RVPVSwitch : public ui::Control {
public:
    explicit RVPVSwitch(const QRectF& frame);

    bool isPhoto() const { return isPhoto_; }
    /// Moves the thumb at once, and sends no event.
    void setIsPhoto(bool isPhoto);

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated);

protected:
    void stateDidChange() override;

private:
    void panThumb(ui::PanGesture& pan);
    bool isThumbAcross() const;
    /// Turns the value over, lets the thumb slide to it, and tells of it.
    void changeSwitchValue(double duration);
    void moveThumb(double y);
    void restThumb();

    std::shared_ptr<ui::ImageView> photoIcon_;
    std::shared_ptr<ui::ImageView> videoIcon_;
    std::shared_ptr<ui::ImageView> thumb_;
    bool isPhoto_ = false;
};
