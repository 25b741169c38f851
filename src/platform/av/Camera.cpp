#include "platform/av/Camera.h"

#include "platform/av/camera/Webcam.h"
#include "platform/base/Clock.h"

namespace av {
namespace {

constexpr Seconds kRunTime = 1.0 / 3;

/// The object that is still held under a key, or else a new one.
template <typename Key, typename T, typename Make>
std::shared_ptr<T> shared(std::map<Key, std::weak_ptr<T>>& held, const Key& key, Make make) {
    std::shared_ptr<T> object = held[key].lock();
    if (!object)
        held[key] = object = make();
    return object;
}

}  // namespace

std::shared_ptr<Camera> Camera::at(CameraPosition position) {
    static std::map<CameraPosition, std::weak_ptr<Camera>> cameras;
    return shared(cameras, position, [position] {
        const auto source = camera::findSource(position);
        return source ? std::make_shared<Camera>(position, *source) : nullptr;
    });
}

Camera::Camera(CameraPosition position, camera::SourceName source) : position_(position), source_(std::move(source)) {
    // One webcam may serve as both cameras, and only the last of them to go may put its switches back.
    static std::map<QString, std::weak_ptr<camera::WebcamControls>> webcams;
    if (source_.kind == camera::SourceName::Kind::Webcam)
        webcam_ = shared(webcams, source_.path, [&] { return std::make_shared<camera::WebcamControls>(source_.path); });
}

Camera::~Camera() = default;

bool Camera::supports(Control control) const {
    return !webcam_ || webcam_->has(control);
}

void Camera::setFlashMode(LightMode mode) {
    if (hasFlash())
        flashMode_ = mode;
}

void Camera::setTorchMode(LightMode mode, double level) {
    if (!hasTorch())
        return;
    torchMode_ = mode;
    torchLevel_ = std::clamp(level, 0.0, 1.0);
}

void Camera::setMode(Control control, ControlMode mode) {
    if (!supports(control))
        return;
    ControlState& state = stateOf(control);
    state.mode = mode;
    if (webcam_)
        webcam_->setAutomatic(control, mode != ControlMode::Locked);
    if (mode == ControlMode::Locked)
        return;

    state.timer.start(kRunTime, [&state] { state.adjusting.set(false); });
    if (!state.adjusting.get()) {
        state.runStart = base::now();
        state.adjusting.set(true);
    }
}

void Camera::setPointOfInterest(Control control, QPointF point) {
    if (supportsPointOfInterest(control))
        stateOf(control).point = {std::clamp(point.x(), 0.0, 1.0), std::clamp(point.y(), 0.0, 1.0)};
}

double Camera::progress(Control control) const {
    const ControlState& state = stateOf(control);
    return state.adjusting.get() ? std::min((base::now() - state.runStart) / kRunTime, 1.0) : 1;
}

}  // namespace av
