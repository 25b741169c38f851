#pragma once

#include "common/RVAccelerometerManager.h"
#include "platform/ui/View.h"

/// The spirit level: a fixed scale, and over it a horizon that follows gravity. It starts hidden and takes no touches.
class RVGradienter : public ui::View, public RVAccelerometerManagerDelegate {
public:
    explicit RVGradienter(const QRectF& frame);

    /// Shows or hides the level, which listens to the accelerometer only while it is shown.
    void setWorking(bool working);

    void rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) override;

private:
    std::shared_ptr<ui::View> axis_;
    double curAngle_ = 0;
};
