#pragma once

#include "capture/imports/RMKMediaImport.h"
#include "memory/SystemHeap.h"
#include "platform/av/CameraSettings.h"

#include <array>
#include <optional>

class RMKCameraImport;

namespace av {
class Camera;
class CaptureSession;
}  // namespace av

inline const QString RMKCameraImportErrorDomain = QStringLiteral("RMKCameraImportErrorDomain");

class RMKCaptureDeviceInputDelegate {
public:
    virtual void captureFocusDidFinish(RMKCameraImport& /*import*/) {}
    virtual void captureExposureDidFinish(RMKCameraImport& /*import*/) {}
    virtual void captureWhiteBalanceDidFinish(RMKCameraImport& /*import*/) {}

protected:
    ~RMKCaptureDeviceInputDelegate() = default;
};

/// The live camera. A setting that fails is reported to the delegate and keeps its old value; one of the camera's own
/// is ignored until setMode() has opened a camera. Main thread.
class RMKCameraImport : public RMKMediaImport {
public:
    /// The bits of setMode().
    enum Mode : unsigned { VideoFrames = 1, StillImages = 2, Audio = 4 };

    enum class ErrorCode {
        NoCamera = 2,
        Position = 4,
        FlashMode,
        TorchMode,
        FocusMode,
        FocusPoint,
        ExposureMode,
        ExposurePoint,
        WhiteBalanceMode,
        Unknown,
    };

    static bool hasCameraWithPostion(av::CameraPosition position);
    static bool hasFlashWithPostion(av::CameraPosition position);
    static bool hasTorchWithPostion(av::CameraPosition position);
    static bool hasFocusWithPostion(av::CameraPosition position);
    static bool hasExposureWithPostion(av::CameraPosition position);
    static bool hasWhiteBalanceWithPostion(av::CameraPosition position);
    static bool hasLowLightBoostEnabledWithPostion(av::CameraPosition position);

    RMKCameraImport();
    ~RMKCameraImport() override;

    /// Sets up what the bits ask for and takes down the rest; 0 changes nothing. A failure takes everything down and
    /// stays in error().
    void setMode(unsigned mode);
    /// The bits that are set up.
    unsigned activeMode() const { return activeMode_; }

    /// No frame is delivered between these two, which may nest.
    void beginCameraConfiguration() { ++configurationDepth_; }
    void commitCameraConfiguration() { configurationDepth_ = std::max(0, configurationDepth_ - 1); }

    void start();
    void stop();
    bool isRunning() const;

    av::CameraPosition position() const { return position_; }
    void setPosition(av::CameraPosition position);
    av::Preset sessionPreset() const;
    void setSessionPreset(av::Preset preset);
    bool videoMirrored() const { return connection_.mirrored; }
    void setVideoMirrored(bool mirrored);
    av::VideoOrientation videoOrientation() const { return connection_.orientation; }
    void setVideoOrientation(av::VideoOrientation orientation);
    void setVideoMaxScaleAndCropFactor(double factor);

    av::LightMode flashMode() const { return flashMode_; }
    void setFlashMode(av::LightMode mode);
    av::LightMode torchMode() const { return torchMode_; }
    void setTorchMode(av::LightMode mode);
    double torchLevel() const { return torchLevel_; }
    bool setTorchModeOnWithLevel(double level);

    av::ControlMode focusMode() const { return stateOf(av::Control::Focus).mode; }
    void setFocusMode(av::ControlMode mode) { setControlMode(av::Control::Focus, mode, ErrorCode::FocusMode); }
    av::ControlMode exposureMode() const { return stateOf(av::Control::Exposure).mode; }
    /// Auto is taken as ContinuousAuto.
    void setExposureMode(av::ControlMode mode);
    av::ControlMode whiteBalanceMode() const { return stateOf(av::Control::WhiteBalance).mode; }
    void setWhiteBalanceMode(av::ControlMode mode) {
        setControlMode(av::Control::WhiteBalance, mode, ErrorCode::WhiteBalanceMode);
    }

    /// From 0 to 1. Setting one starts a new run there.
    QPointF focusPointOfInterest() const { return stateOf(av::Control::Focus).point; }
    void setFocusPointOfInterest(QPointF point) { setPoint(av::Control::Focus, point, ErrorCode::FocusPoint); }
    QPointF exposurePointOfInterest() const { return stateOf(av::Control::Exposure).point; }
    void setExposurePointOfInterest(QPointF point) { setPoint(av::Control::Exposure, point, ErrorCode::ExposurePoint); }

    /// Whether the device delegate hears when the present camera has finished a run.
    void setAdjustingFocusKVO(bool observe) { observeAdjusting(av::Control::Focus, observe); }
    void setAdjustingExposureKVO(bool observe) { observeAdjusting(av::Control::Exposure, observe); }
    void setAdjustingWhiteBalanceKVO(bool observe) { observeAdjusting(av::Control::WhiteBalance, observe); }
    void setDeviceDelegate(Weak<RMKCaptureDeviceInputDelegate> delegate) { deviceDelegate_ = std::move(delegate); }

    /// The present delegate is kept alive until it has been given the still, or the failure, together with `shot`.
    void captureStillImage(capture::Shot shot);

private:
    struct ControlState {
        av::ControlMode mode = av::ControlMode::ContinuousAuto;
        QPointF point{0.5, 0.5};
        bool observed = false;
    };

    const ControlState& stateOf(av::Control control) const { return controls_[static_cast<size_t>(control)]; }
    ControlState& stateOf(av::Control control) { return controls_[static_cast<size_t>(control)]; }

    std::optional<capture::Error> openCamera(av::CameraPosition position, ErrorCode ifAbsent);
    void connectOutputs(unsigned mode);
    /// The open camera if it passes the test. One that does not is reported.
    av::Camera* cameraThat(const std::function<bool(const av::Camera&)>& test, ErrorCode otherwise) const;
    void setControlMode(av::Control control, av::ControlMode mode, ErrorCode ifUnsupported);
    void setPoint(av::Control control, QPointF point, ErrorCode ifUnsupported);
    void observeAdjusting(av::Control control, bool observe);

    /// Held while a camera is open, whose pictures come and go while it runs. It goes after the session, which takes
    /// them along.
    std::optional<memory::PictureWork> work_;
    std::shared_ptr<av::CaptureSession> session_;
    unsigned activeMode_ = 0;
    int configurationDepth_ = 0;
    av::CameraPosition position_ = av::CameraPosition::Back;
    av::Connection connection_;
    av::LightMode flashMode_ = av::LightMode::Auto;
    av::LightMode torchMode_ = av::LightMode::Auto;
    double torchLevel_ = 1;
    std::array<ControlState, 3> controls_{ControlState{}, ControlState{}, ControlState{av::ControlMode::Auto}};
    Weak<RMKCaptureDeviceInputDelegate> deviceDelegate_;
};
