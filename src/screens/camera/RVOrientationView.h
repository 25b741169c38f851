#pragma once

#include "platform/device/Hardware.h"
#include "platform/ui/View.h"

/// A view of the camera screen, whose interface never turns: each view turns its own content to the way the device is
/// held, when its owner tells it to.
class RVOrientationView : public ui::View {
public:
    using ui::View::View;

    /// The orientation that it is laid out for.
    device::Orientation currentOrientation() const { return currentOrientation_; }

    /// Catches up with the device, if that has been turned.
    void updateOrientation(bool animated = true);
    /// Lays out for the device's orientation even if that is the present one.
    void forceUpdateOrientation(bool animated);
    /// An override calls this one first.
    virtual void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated);

private:
    device::Orientation currentOrientation_ = device::Orientation::LandscapeLeft;
};
