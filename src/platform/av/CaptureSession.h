#pragma once

#include "platform/av/Buffers.h"
#include "platform/av/Camera.h"
#include "platform/base/OperationQueue.h"
#include "platform/image/Metadata.h"

namespace av {

namespace camera {
class Microphone;
class Sensor;
}  // namespace camera

struct CapturedStill {
    QByteArray jpeg;  ///< Landscape, as the frames are. Empty exactly when there is an error.
    QSize size;
    image::Metadata metadata;  ///< What the JPEG's own tags say.
    std::optional<Error> error;
};

/// Delivers a camera's frames, kFrameRate times a second of the application's clock, with the microphone's sound,
/// and takes stills. A frame whose moment passes while the main thread is busy is dropped.
///
/// Main thread only. Settings take effect with the next frame, so whatever is set in one turn of the loop is one
/// change. A handler may change, stop or destroy the session.
class CaptureSession : public base::Object {
public:
    CaptureSession();
    ~CaptureSession() override;

    const std::shared_ptr<Camera>& camera() const { return camera_; }
    /// Null takes the camera away. One that is busy or unreadable gives an error, and the old one stays.
    [[nodiscard]] std::optional<Error> setCamera(std::shared_ptr<Camera> camera);

    Preset preset() const { return preset_; }
    void setPreset(Preset preset) { preset_ = preset; }

    const Connection& connection() const { return connection_; }
    void setConnection(const Connection& connection) { connection_ = connection; }

    /// Without a handler no frames are made.
    void setFrameHandler(std::function<void(VideoFrame&)> handler) { frameHandler_ = std::move(handler); }
    /// The microphone is open only while the session runs with a handler. It cannot fail: at worst it hears silence.
    /// A buffer comes after each frame, and holds the sound up to about that frame's time.
    void setSoundHandler(std::function<void(const AudioBuffer&)> handler);
    /// Hears, after the session has stopped itself, that the camera was unplugged or could not be opened again.
    void setErrorHandler(std::function<void(const Error&)> handler) { errorHandler_ = std::move(handler); }

    void start();
    /// The camera is let go of on the next turn of the loop, so stopping and starting around a change is cheap.
    void stop();
    bool isRunning() const { return frameTimer_.isActive(); }

    /// Takes what the camera sees now. The completion always comes, on a background thread, in the order of the calls,
    /// even if the session has gone by then. It is an error when the session is not running or has no picture yet.
    void captureStill(std::function<void(const CapturedStill&)> completion);

private:
    void tick();
    void deliverSound();
    void releaseSensorSoon();

    std::shared_ptr<Camera> camera_;
    Preset preset_ = Preset::Photo;
    Connection connection_;
    std::function<void(VideoFrame&)> frameHandler_;
    std::function<void(const AudioBuffer&)> soundHandler_;
    std::function<void(const Error&)> errorHandler_;
    std::unique_ptr<camera::Sensor> sensor_;
    std::unique_ptr<camera::Microphone> microphone_;
    base::Timer frameTimer_{this};
    base::Timer releaseTimer_{this};
    base::OperationQueue stillQueue_;
};

}  // namespace av
