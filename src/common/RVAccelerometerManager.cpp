#include "common/RVAccelerometerManager.h"

#include "platform/base/Scheduler.h"

RVAccelerometerManager& RVAccelerometerManager::instance() {
    // The timer needs the scheduler to the last, so that must be made first.
    base::Scheduler::instance();
    static RVAccelerometerManager hub;
    return hub;
}

void RVAccelerometerManager::addDelegate(RVAccelerometerManagerDelegate* delegate, double timeInterval) {
    constexpr double kShortestInterval = 0.01;
    subscriptions_[typeid(*delegate)] = {delegate, std::max(timeInterval, kShortestInterval)};
    updateSampling();
}

void RVAccelerometerManager::removeDelegate(RVAccelerometerManagerDelegate* delegate) {
    // By identity and not by class: a screen that is leaving must not end the subscription of its successor.
    std::erase_if(subscriptions_, [&](const auto& entry) { return entry.second.delegate.get() == delegate; });
    updateSampling();
}

void RVAccelerometerManager::deliverSample() {
    // A timer's ticks come a little early or late, and one that is a hair early must not cost a whole tick.
    const double slack = samplingInterval_ / 4;
    const device::Acceleration sample = device::acceleration();

    std::vector<std::type_index> due;
    for (auto& [type, subscription] : subscriptions_) {
        if (!subscription.lastTime) {
            subscription.lastTime = sample.timestamp;
        } else if (sample.timestamp - *subscription.lastTime + slack >= subscription.interval) {
            subscription.lastTime = sample.timestamp;
            due.push_back(type);
        }
    }
    for (const std::type_index type : due) {
        if (const auto entry = subscriptions_.find(type); entry != subscriptions_.end())
            entry->second.delegate.notify(&RVAccelerometerManagerDelegate::rvaccelerometerDidAccelerate, sample);
    }
    updateSampling();
}

void RVAccelerometerManager::updateSampling() {
    std::erase_if(subscriptions_, [](const auto& entry) { return !entry.second.delegate; });
    if (subscriptions_.empty()) {
        timer_.stop();
        return;
    }
    const auto intervalOf = [](const auto& entry) { return entry.second.interval; };
    const double interval = intervalOf(*std::ranges::min_element(subscriptions_, {}, intervalOf));
    if (std::exchange(samplingInterval_, interval) != interval || !timer_.isActive())
        timer_.startRepeating(interval, [this] { deliverSample(); });
}
