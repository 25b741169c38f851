#pragma once

#include "platform/device/Hardware.h"
#include "platform/device/Model.h"

namespace common {

/// The screen's long and short side, in points.
constexpr double screenW() {
    return device::kScreenSize.height();
}
constexpr double screenH() {
    return device::kScreenSize.width();
}

/// The device is a tablet, never a tall phone.
constexpr bool isPhone5() {
    return false;
}
constexpr bool retinaSupported() {
    return false;
}
constexpr bool highQualityRecordingSupported() {
    return false;
}

/// The device's class as a bit code; 16 is a class of phones that takes large photos slowly.
constexpr int deviceType() {
    return 1024;
}

constexpr QSize LimitPhotoSize() {
    return device::kPhotoLimit;
}

/// A component of the system version: 0 gives the major version.
int versionCode(int component);

/// Whether the first preferred language is "zh-Hans", in any case. Not the string tables' choice.
bool isCurrentLanguageChinese();

/// Bytes free on the disk of the application's home.
qint64 freeDiskSpace();

/// The last upright orientation that the application delegate saw. Any thread.
device::Orientation validDeviceOrientation();
/// Ignores an orientation that is not upright.
void setValidDeviceOrientation(device::Orientation orientation);

/// The upright orientation that gravity clearly points to; empty when the device lies flat or is held between two.
std::optional<device::Orientation> orientationOfAcceleration(const device::Acceleration& acceleration);

/// The turn in radians, clockwise, that keeps a control upright when the device turns; 0 unless both are upright.
double angleBetweenOrientations(device::Orientation from, device::Orientation to);

}  // namespace common
