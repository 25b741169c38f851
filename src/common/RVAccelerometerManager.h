#pragma once

#include "platform/base/Timer.h"
#include "platform/device/Hardware.h"

#include <map>
#include <typeindex>

class RVAccelerometerManagerDelegate {
public:
    virtual void rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) = 0;

protected:
    ~RVAccelerometerManagerDelegate() = default;
};

/// Samples the accelerometer for any number of subscribers, each at its own interval. Main thread.
class RVAccelerometerManager {
public:
    static RVAccelerometerManager& instance();

    /// Holds the subscriber, a base::Object, weakly, in place of any other of its class. The first sample only starts
    /// its interval.
    void addDelegate(RVAccelerometerManagerDelegate* delegate, double timeInterval);
    /// A subscriber that is being destroyed need not call it.
    void removeDelegate(RVAccelerometerManagerDelegate* delegate);

private:
    struct Subscription {
        Weak<RVAccelerometerManagerDelegate> delegate;
        double interval = 0;
        std::optional<double> lastTime = {};
    };

    void deliverSample();
    /// Drops the subscribers that have gone, and samples as often as the most eager of the rest needs.
    void updateSampling();

    std::map<std::type_index, Subscription> subscriptions_;
    base::Timer timer_;
    double samplingInterval_ = 0;
};
