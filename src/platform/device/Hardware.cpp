#include "platform/device/Hardware.h"

#include "platform/base/Clock.h"
#include "platform/base/NotificationCenter.h"

#include <QtMath>

#include <algorithm>
#include <atomic>
#include <limits>

namespace device {
namespace {

constexpr double kVolumeStep = 1.0 / 16;
constexpr double kShakeDuration = 0.8;
/// The first swing, in g. It dies away over the shake's duration.
constexpr double kShakeStrength = 3.0;
/// Out of step with the usual sampling rates, so that each of them sees the swings.
constexpr double kShakeFrequency = 7.0;

struct State {
    std::atomic<Orientation> orientation = Orientation::LandscapeLeft;
    std::atomic<double> roll = 0;
    std::atomic<double> volume = 0.5;
    std::atomic<double> panX = 0;
    std::atomic<double> panY = 0;
    double shakeStart = -std::numeric_limits<double>::infinity();
    double brightness = 1;
    bool isIdleTimerDisabled = false;
    std::function<void(double)> volumeListener;
};

State& state() {
    static State state;
    return state;
}

/// How far an upright device is turned clockwise from portrait.
double degreesFromPortrait(Orientation orientation) {
    switch (orientation) {
    case Orientation::LandscapeRight: return 90;
    case Orientation::PortraitUpsideDown: return 180;
    case Orientation::LandscapeLeft: return 270;
    default: return 0;
    }
}

Acceleration gravity() {
    if (orientation() == Orientation::FaceUp)
        return {.z = -1};
    if (orientation() == Orientation::FaceDown)
        return {.z = 1};
    const double angle = qDegreesToRadians(degreesFromPortrait(orientation()) + roll());
    return {.x = std::sin(angle), .y = -std::cos(angle)};
}

double jolt(double sinceShake) {
    if (sinceShake >= kShakeDuration)
        return 0;
    return kShakeStrength * (1 - sinceShake / kShakeDuration) * std::cos(2 * M_PI * kShakeFrequency * sinceShake);
}

}  // namespace

Orientation orientation() {
    return state().orientation;
}

void setOrientation(Orientation orientation) {
    state().roll = 0;
    if (state().orientation.exchange(orientation) != orientation)
        base::notifications().post(kOrientationDidChange);
}

void tilt(double degrees) {
    state().roll += degrees;
}

double roll() {
    return state().roll;
}

void shake() {
    state().shakeStart = base::now();
}

Acceleration acceleration() {
    Acceleration sample = gravity();
    sample.timestamp = base::now();
    // Through the screen, so that a shake is never taken for a turn.
    sample.z += jolt(sample.timestamp - state().shakeStart);
    return sample;
}

void pressVolumeKey(int direction) {
    setVolume(volume() + std::clamp(direction, -1, 1) * kVolumeStep);
}

double volume() {
    return state().volume;
}

void setVolume(double volume) {
    volume = std::clamp(volume, 0.0, 1.0);
    if (state().volume.exchange(volume) == volume)
        return;
    if (const auto listener = state().volumeListener)
        listener(volume);
}

void setVolumeListener(std::function<void(double)> listener) {
    state().volumeListener = std::move(listener);
}

void panScene(QPointF steps) {
    state().panX += steps.x();
    state().panY += steps.y();
}

QPointF scenePan() {
    return {state().panX, state().panY};
}

double brightness() {
    return state().brightness;
}

void setBrightness(double brightness) {
    state().brightness = std::clamp(brightness, 0.0, 1.0);
    base::notifications().post(kBrightnessDidChange);
}

bool isIdleTimerDisabled() {
    return state().isIdleTimerDisabled;
}

void setIdleTimerDisabled(bool disabled) {
    state().isIdleTimerDisabled = disabled;
}

}  // namespace device
