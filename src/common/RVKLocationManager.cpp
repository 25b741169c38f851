#include "common/RVKLocationManager.h"

#include "platform/base/Clock.h"

RVKLocationManager& RVKLocationManager::sharedInstance() {
    static RVKLocationManager manager;
    return manager;
}

void RVKLocationManager::startLocate() {
    isLocating_ = true;
}

void RVKLocationManager::stopLocate() {
    if (std::exchange(isLocating_, false))
        lastFix_ = device::currentLocation();
}

std::optional<device::Location> RVKLocationManager::location() const {
    constexpr qint64 kOldestFixSeconds = 119;
    if (isLocating_)
        return device::currentLocation();
    if (lastFix_ && lastFix_->timestamp.secsTo(base::currentDate()) <= kOldestFixSeconds)
        return lastFix_;
    return std::nullopt;
}
