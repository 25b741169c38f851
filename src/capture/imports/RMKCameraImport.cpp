#include "capture/imports/RMKCameraImport.h"

#include "capture/Shot.h"
#include "platform/av/CaptureSession.h"
#include "platform/base/Dispatch.h"

#include <cerrno>

namespace {

using ErrorCode = RMKCameraImport::ErrorCode;

const char* describe(ErrorCode code) {
    switch (code) {
    case ErrorCode::NoCamera: return "Can not create device with position";
    case ErrorCode::Position: return "Can not support postion";
    case ErrorCode::FlashMode: return "Can not support flash mode";
    case ErrorCode::TorchMode: return "Can not support torch mode";
    case ErrorCode::FocusMode: return "Can not support focus mode";
    case ErrorCode::FocusPoint: return "Can not support focus point of interest";
    case ErrorCode::ExposureMode: return "Can not support exposure mode";
    case ErrorCode::ExposurePoint: return "Can not support exposure point of interest";
    case ErrorCode::WhiteBalanceMode: return "Can not support white balance mode";
    case ErrorCode::Unknown: break;
    }
    return "Unknown error";
}

capture::Error errorOf(ErrorCode code) {
    return {RMKCameraImportErrorDomain, static_cast<int>(code), describe(code)};
}

capture::Error errorOf(const av::Error& error) {
    return {QStringLiteral("av"), error.code, error.description};
}

template <typename Test, typename... Arguments>
bool cameraPasses(av::CameraPosition position, Test test, Arguments... arguments) {
    const auto camera = av::Camera::at(position);
    return camera && std::invoke(test, *camera, arguments...);
}

}  // namespace

bool RMKCameraImport::hasCameraWithPostion(av::CameraPosition position) {
    return av::Camera::at(position) != nullptr;
}

bool RMKCameraImport::hasFlashWithPostion(av::CameraPosition position) {
    return cameraPasses(position, &av::Camera::hasFlash);
}

bool RMKCameraImport::hasTorchWithPostion(av::CameraPosition position) {
    return cameraPasses(position, &av::Camera::hasTorch);
}

bool RMKCameraImport::hasFocusWithPostion(av::CameraPosition position) {
    return cameraPasses(position, &av::Camera::supports, av::Control::Focus);
}

bool RMKCameraImport::hasExposureWithPostion(av::CameraPosition position) {
    return cameraPasses(position, &av::Camera::supports, av::Control::Exposure);
}

bool RMKCameraImport::hasWhiteBalanceWithPostion(av::CameraPosition position) {
    return cameraPasses(position, &av::Camera::supports, av::Control::WhiteBalance);
}

bool RMKCameraImport::hasLowLightBoostEnabledWithPostion(av::CameraPosition position) {
    return cameraPasses(position, &av::Camera::hasLowLightBoost);
}

RMKCameraImport::RMKCameraImport() : RMKMediaImport(Type::Camera), session_(std::make_shared<av::CaptureSession>()) {
    session_->setErrorHandler(base::tied(this, [this](const av::Error& error) { fail(errorOf(error)); }));
}

RMKCameraImport::~RMKCameraImport() {
    stop();
}

void RMKCameraImport::setMode(unsigned mode) {
    if (mode == 0)
        return;
    clearError();
    if ((mode & StillImages) && !(mode & VideoFrames)) {
        fail(errorOf(ErrorCode::Unknown));
        return;
    }
    const bool needsCamera = (mode & VideoFrames) && !session_->camera();
    const auto error = needsCamera ? openCamera(position_, ErrorCode::NoCamera) : std::nullopt;
    connectOutputs(error ? 0 : mode);
    if (error)
        fail(*error);
}

std::optional<capture::Error> RMKCameraImport::openCamera(av::CameraPosition position, ErrorCode ifAbsent) {
    const auto camera = av::Camera::at(position);
    if (!camera)
        return errorOf(ifAbsent);
    if (const auto error = session_->setCamera(camera))
        return errorOf(*error);
    if (!work_)
        work_.emplace();
    // Setting the mode that is already stored does nothing, so a new camera has to start out with it.
    camera->setFlashMode(flashMode_);
    return std::nullopt;
}

void RMKCameraImport::connectOutputs(unsigned mode) {
    activeMode_ = mode;
    if (mode & VideoFrames) {
        session_->setFrameHandler(base::tied(this, [this](av::VideoFrame& frame) {
            if (configurationDepth_ == 0)
                delegate().notify(&RMKMediaImportDelegate::processImportFrame, frame);
        }));
    } else {
        session_->setFrameHandler(nullptr);
        std::ignore = session_->setCamera(nullptr);
        work_.reset();
    }
    if (mode & Audio) {
        session_->setSoundHandler(base::tied(this, [this](const av::AudioBuffer& sound) {
            delegate().notify(&RMKMediaImportDelegate::processImportAudio, sound);
        }));
    } else {
        session_->setSoundHandler(nullptr);
    }
}

void RMKCameraImport::start() {
    session_->start();
}

void RMKCameraImport::stop() {
    session_->stop();
}

bool RMKCameraImport::isRunning() const {
    return session_->isRunning();
}

void RMKCameraImport::setPosition(av::CameraPosition position) {
    if (position == position_)
        return;
    if (const auto error = session_->camera() ? openCamera(position, ErrorCode::Position) : std::nullopt)
        report(*error);
    else
        position_ = position;
}

av::Preset RMKCameraImport::sessionPreset() const {
    return session_->preset();
}

void RMKCameraImport::setSessionPreset(av::Preset preset) {
    session_->setPreset(preset);
}

void RMKCameraImport::setVideoMirrored(bool mirrored) {
    connection_.mirrored = mirrored;
    session_->setConnection(connection_);
}

void RMKCameraImport::setVideoOrientation(av::VideoOrientation orientation) {
    connection_.orientation = orientation;
    session_->setConnection(connection_);
}

void RMKCameraImport::setVideoMaxScaleAndCropFactor(double factor) {
    connection_.scaleAndCropFactor = factor;
    session_->setConnection(connection_);
}

av::Camera* RMKCameraImport::cameraThat(const std::function<bool(const av::Camera&)>& test, ErrorCode otherwise) const {
    av::Camera* camera = session_->camera().get();
    if (!camera || test(*camera))
        return camera;
    report(errorOf(otherwise));
    return nullptr;
}

void RMKCameraImport::setFlashMode(av::LightMode mode) {
    if (mode == flashMode_)
        return;
    if (av::Camera* camera = cameraThat(&av::Camera::hasFlash, ErrorCode::FlashMode)) {
        camera->setFlashMode(mode);
        flashMode_ = mode;
    }
}

void RMKCameraImport::setTorchMode(av::LightMode mode) {
    if (av::Camera* camera = cameraThat(&av::Camera::hasTorch, ErrorCode::TorchMode)) {
        camera->setTorchMode(mode);
        torchMode_ = mode;
    }
}

bool RMKCameraImport::setTorchModeOnWithLevel(double level) {
    if (!session_->camera() || (torchMode_ == av::LightMode::On && level == torchLevel_))
        return true;
    av::Camera* camera = cameraThat(&av::Camera::hasTorch, ErrorCode::TorchMode);
    if (!camera)
        return false;
    camera->setTorchMode(av::LightMode::On, level);
    torchLevel_ = level;
    return true;
}

void RMKCameraImport::setExposureMode(av::ControlMode mode) {
    if (mode == av::ControlMode::Auto)
        mode = av::ControlMode::ContinuousAuto;
    if (mode != exposureMode())
        setControlMode(av::Control::Exposure, mode, ErrorCode::ExposureMode);
}

void RMKCameraImport::setControlMode(av::Control control, av::ControlMode mode, ErrorCode ifUnsupported) {
    const auto hasControl = [control](const av::Camera& camera) { return camera.supports(control); };
    if (av::Camera* camera = cameraThat(hasControl, ifUnsupported)) {
        camera->setMode(control, mode);
        stateOf(control).mode = mode;
    }
}

void RMKCameraImport::setPoint(av::Control control, QPointF point, ErrorCode ifUnsupported) {
    const auto hasPoint = [control](const av::Camera& camera) {
        return camera.supports(control) && camera.supportsPointOfInterest(control);
    };
    if (av::Camera* camera = cameraThat(hasPoint, ifUnsupported)) {
        camera->setPointOfInterest(control, point);
        camera->setMode(control, stateOf(control).mode);
        stateOf(control).point = point;
    }
}

void RMKCameraImport::observeAdjusting(av::Control control, bool observe) {
    static constexpr std::array kDidFinish{&RMKCaptureDeviceInputDelegate::captureFocusDidFinish,
                                           &RMKCaptureDeviceInputDelegate::captureExposureDidFinish,
                                           &RMKCaptureDeviceInputDelegate::captureWhiteBalanceDidFinish};
    if (std::exchange(stateOf(control).observed, observe) == observe || !session_->camera())
        return;
    const auto& adjusting = session_->camera()->adjusting(control);
    adjusting.stopObserving(this);
    if (observe) {
        adjusting.observe(this, [this, didFinish = kDidFinish[static_cast<size_t>(control)]](bool isAdjusting) {
            if (!isAdjusting)
                deviceDelegate_.notify(didFinish, *this);
        });
    }
}

void RMKCameraImport::captureStillImage(capture::Shot shot) {
    auto deliver = [receiver = delegate().lock(), shot = std::move(shot)](const av::CapturedStill& still) {
        if (receiver)
            receiver->processImportStillFrame(still, shot);
    };
    if (activeMode_ & StillImages)
        session_->captureStill(std::move(deliver));
    else
        base::post([deliver] { deliver({.error = av::Error{-ENODEV, QStringLiteral("The camera takes no stills")}}); });
}
