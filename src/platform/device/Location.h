#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace device {

struct Location {
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    QDateTime timestamp;
};

/// Where the device file says that the device is, stamped with the present time. Empty when it does not say, which
/// counts as location services being off.
std::optional<Location> currentLocation();

/// The address of that position; empty when the device file gives none.
QString placeName();

}  // namespace device
