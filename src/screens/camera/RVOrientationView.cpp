#include "screens/camera/RVOrientationView.h"

#include "common/DeviceInfo.h"

void RVOrientationView::updateOrientation(bool animated) {
    if (common::validDeviceOrientation() != currentOrientation_)
        forceUpdateOrientation(animated);
}

void RVOrientationView::forceUpdateOrientation(bool animated) {
    updateOrientationFrom(currentOrientation_, common::validDeviceOrientation(), animated);
}

void RVOrientationView::updateOrientationFrom(device::Orientation, device::Orientation to, bool) {
    currentOrientation_ = to;
}
