#pragma once

#include "platform/av/CameraSettings.h"
#include "platform/av/camera/Source.h"
#include "platform/base/Signal.h"
#include "platform/base/Timer.h"

#include <QPointF>

#include <array>

namespace av {

namespace camera {
class WebcamControls;
}

/// The back or the front camera and its settings; a CaptureSession gets the pictures. Main thread only.
///
/// A webcam has the controls that it has, and neither lights nor points of interest. Every other camera has
/// everything, with lights on the back only: the built-in scene responds gently, while a picture or a movie is passed
/// on unchanged.
/// A setter for something that the camera does not have does nothing.
class Camera : public base::Object {
public:
    /// The same object for as long as anybody holds it. Null when the device file names a webcam that is not there.
    static std::shared_ptr<Camera> at(CameraPosition position);

    Camera(CameraPosition position, camera::SourceName source);
    ~Camera() override;

    CameraPosition position() const { return position_; }
    const camera::SourceName& source() const { return source_; }

    bool hasFlash() const { return !webcam_ && position_ == CameraPosition::Back; }
    bool hasTorch() const { return hasFlash(); }
    bool hasLowLightBoost() const { return false; }
    /// In all three modes.
    bool supports(Control control) const;
    bool supportsPointOfInterest(Control control) const { return !webcam_ && control != Control::WhiteBalance; }

    LightMode flashMode() const { return flashMode_; }
    void setFlashMode(LightMode mode);
    LightMode torchMode() const { return torchMode_; }
    double torchLevel() const { return torchLevel_; }
    /// The level runs from 0 to 1.
    void setTorchMode(LightMode mode, double level = 1);

    ControlMode mode(Control control) const { return stateOf(control).mode; }
    /// Any mode but Locked starts a new run at the point of interest, even when it is the present mode.
    void setMode(Control control, ControlMode mode);
    QPointF pointOfInterest(Control control) const { return stateOf(control).point; }
    /// From 0 to 1 in the frames of the default Connection.
    void setPointOfInterest(Control control, QPointF point);

    /// True for the third of a second that a run takes.
    const base::Observable<bool>& adjusting(Control control) const { return stateOf(control).adjusting; }
    /// How far the run has come, from 0 to 1; 1 when there is none.
    double progress(Control control) const;

private:
    struct ControlState {
        explicit ControlState(base::Owner owner) : timer(std::move(owner)) {}

        ControlMode mode = ControlMode::ContinuousAuto;
        QPointF point{0.5, 0.5};
        Seconds runStart = 0;
        base::Observable<bool> adjusting;
        base::Timer timer;
    };

    const ControlState& stateOf(Control control) const { return controls_[static_cast<size_t>(control)]; }
    ControlState& stateOf(Control control) { return controls_[static_cast<size_t>(control)]; }

    CameraPosition position_;
    camera::SourceName source_;
    std::shared_ptr<camera::WebcamControls> webcam_;
    LightMode flashMode_ = LightMode::Off;
    LightMode torchMode_ = LightMode::Off;
    double torchLevel_ = 1;
    std::array<ControlState, 3> controls_{ControlState(this), ControlState(this), ControlState(this)};
};

}  // namespace av
