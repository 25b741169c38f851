#include "platform/device/Location.h"

#include "platform/base/Clock.h"
#include "platform/device/SettingsFile.h"

namespace device {

std::optional<Location> currentLocation() {
    const auto latitude = deviceFile().number("location", "latitude", -90, 90);
    const auto longitude = deviceFile().number("location", "longitude", -180, 180);
    if (!latitude || !longitude)
        return std::nullopt;
    return Location{.latitude = *latitude, .longitude = *longitude, .timestamp = base::currentDate()};
}

QString placeName() {
    return deviceFile().text("location", "place");
}

}  // namespace device
