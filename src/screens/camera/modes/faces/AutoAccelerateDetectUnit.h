#pragma once

#include "common/RVAccelerometerManager.h"

#include <QVector3D>

#include <deque>

class AutoAccelerateDetectUnit;

class AutoAccelerateDetectUnitDelegate {
public:
    virtual void autoAccelerateDetectUnitStatusDidChanged(AutoAccelerateDetectUnit& unit) = 0;

protected:
    ~AutoAccelerateDetectUnitDelegate() = default;
};

/// Tells when the device has been still for a while, and when it moves again. It watches the peaks of the last few
/// samples, so a steady tremor counts as still.
class AutoAccelerateDetectUnit : public base::Object, public RVAccelerometerManagerDelegate {
public:
    enum class Status { Idle, Moving, Still };

    explicit AutoAccelerateDetectUnit(Weak<AutoAccelerateDetectUnitDelegate> delegate = {})
        : delegate_(std::move(delegate)) {}

    Status status() const { return status_; }
    /// Begins the wait for stillness, unless it is waiting already.
    void startDetect();
    void stopDetect();

    void rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) override;

private:
    void waitAfresh();
    void setStatus(Status status);

    Weak<AutoAccelerateDetectUnitDelegate> delegate_;
    Status status_ = Status::Idle;
    /// Magnitudes on each axis, the oldest first.
    std::deque<QVector3D> samples_;
    /// Known once there are enough samples.
    std::optional<QVector3D> lastPeaks_;
    double startTimeStamp_ = 0;
};
