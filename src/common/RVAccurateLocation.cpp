#include "common/RVAccurateLocation.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Timer.h"

RVAccurateLocation& RVAccurateLocation::instance() {
    static RVAccurateLocation service;
    return service;
}

bool RVAccurateLocation::locationServiceEnabled() const {
    return device::currentLocation().has_value();
}

void RVAccurateLocation::start() {
    stop();
    base::performAfter(this, 0, [this] { delegate_.notify(&RVAccurateLocationDelegate::didBegginLoaction); });
    base::performAfter(this, 0, [this] { locate(); });
}

void RVAccurateLocation::stop() {
    base::cancelPerforms(this);
}

void RVAccurateLocation::locate() {
    const auto location = device::currentLocation();
    if (!location) {
        delegate_.notify(&RVAccurateLocationDelegate::didFailToLocateUser);
        return;
    }
    base::post(this, [this] { lookUpAddress(); });
    delegate_.notify(&RVAccurateLocationDelegate::didUpdateLocation, *location);
}

void RVAccurateLocation::lookUpAddress() {
    if (const QString address = device::placeName(); address.isEmpty())
        delegate_.notify(&RVAccurateLocationDelegate::didFailToGetAddress);
    else
        delegate_.notify(&RVAccurateLocationDelegate::didGetAddress, address);
}
