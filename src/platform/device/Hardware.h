#pragma once

#include <QPointF>
#include <QString>

#include <functional>

/// The simulated tablet's body: how it is held, its keys and its screen. Main thread only, unless said otherwise.
namespace device {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// Posted without a sender when the device has been turned.
inline const QString kOrientationDidChange = QStringLiteral("UIDeviceOrientationDidChangeNotification");
/// Posted without a sender when the screen's brightness has been set.
inline const QString kBrightnessDidChange = QStringLiteral("BrightnessDidChange");

/// True for the four orientations in which the screen stands upright.
constexpr bool isUpright(Orientation orientation) {
    return orientation >= Orientation::Portrait && orientation <= Orientation::LandscapeRight;
}

constexpr bool isLandscape(Orientation orientation) {
    return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
}

/// LandscapeLeft at rest. Any thread.
Orientation orientation();
/// Turns the device, which also takes away its tilt.
void setOrientation(Orientation orientation);

/// Rolls the device further about the axis through its screen; positive is clockwise as its user sees it.
void tilt(double degrees);
/// The sum of the tilts since the last turn. Any thread.
double roll();

/// Jolts the accelerometer for about a second.
void shake();

/// In units of g. In portrait x points right, y up and z at the user, so an upright device reads (0, -1, 0).
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;  ///< Seconds on the application's clock.
};

/// What the accelerometer reads now.
Acceleration acceleration();

/// Moves the output volume one step up (positive) or down (negative).
void pressVolumeKey(int direction);
/// 0 to 1. It is the application's own and never touches the system's mixer. Any thread.
double volume();
void setVolume(double volume);
/// The one listener, which hears each change of the volume at once and may replace itself. Empty removes it.
void setVolumeListener(std::function<void(double volume)> listener);

/// Pans the built-in scene by some key presses' worth.
void panScene(QPointF steps);
/// The sum of all steps so far. Any thread.
QPointF scenePan();

/// 0 to 1.
double brightness();
void setBrightness(double brightness);

/// Whether the application wants the screen kept awake.
bool isIdleTimerDisabled();
void setIdleTimerDisabled(bool disabled);

}  // namespace device
