#include "screens/camera/modes/faces/AutoAccelerateDetectUnit.h"

namespace {

constexpr double kSampleInterval = 0.2;
constexpr size_t kSamplesJudged = 5;
/// In g, summed over the axes.
constexpr float kMotionThreshold = 0.1F;
constexpr double kStillTime = 1.5;

QVector3D magnitudes(const device::Acceleration& a) {
    return {static_cast<float>(std::abs(a.x)), static_cast<float>(std::abs(a.y)), static_cast<float>(std::abs(a.z))};
}

QVector3D peaksOf(const std::deque<QVector3D>& samples) {
    QVector3D peaks;
    for (const QVector3D& sample : samples)
        peaks = {std::max(peaks.x(), sample.x()), std::max(peaks.y(), sample.y()), std::max(peaks.z(), sample.z())};
    return peaks;
}

float manhattanLength(QVector3D v) {
    return std::abs(v.x()) + std::abs(v.y()) + std::abs(v.z());
}

}  // namespace

void AutoAccelerateDetectUnit::startDetect() {
    if (status_ == Status::Moving)
        return;
    RVAccelerometerManager::instance().addDelegate(this, kSampleInterval);
    waitAfresh();
}

void AutoAccelerateDetectUnit::stopDetect() {
    RVAccelerometerManager::instance().removeDelegate(this);
    setStatus(Status::Idle);
}

void AutoAccelerateDetectUnit::waitAfresh() {
    samples_.clear();
    lastPeaks_.reset();
    setStatus(Status::Moving);
}

void AutoAccelerateDetectUnit::setStatus(Status status) {
    if (std::exchange(status_, status) != status)
        delegate_.notify(&AutoAccelerateDetectUnitDelegate::autoAccelerateDetectUnitStatusDidChanged, *this);
}

void AutoAccelerateDetectUnit::rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) {
    samples_.push_back(magnitudes(acceleration));
    if (samples_.size() < kSamplesJudged)
        return;
    const QVector3D peaks = peaksOf(samples_);
    samples_.pop_front();

    const std::optional<QVector3D> before = std::exchange(lastPeaks_, peaks);
    if (!before)
        startTimeStamp_ = acceleration.timestamp;
    else if (manhattanLength(peaks - *before) > kMotionThreshold)
        waitAfresh();
    else if (acceleration.timestamp - startTimeStamp_ > kStillTime)
        setStatus(Status::Still);
}
