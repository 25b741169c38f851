#include "platform/av/CaptureSession.h"

#include "platform/av/camera/Light.h"
#include "platform/av/camera/Microphone.h"
#include "platform/av/camera/Sensor.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/image/Codec.h"

#include <cerrno>

namespace av {
namespace {

constexpr double kStillQuality = 0.95;

QVariantMap tagsOf(const Exposure& exposure) {
    return {{image::tag::kIsoSpeedRatings, QVariantList{exposure.iso}},
            {QStringLiteral("FNumber"), exposure.fNumber},
            {QStringLiteral("FocalLength"), exposure.focalLength},
            {QStringLiteral("ExposureTime"), exposure.time}};
}

/// A photo from a real lens gets no exposure tags, since ours would be taken for that lens's.
CapturedStill develop(const camera::Shot& shot, const QDateTime& moment, bool realLens) {
    const QImage pixels = shot.draw();
    CapturedStill still{.size = pixels.size()};
    if (!realLens)
        still.metadata.exif = tagsOf(camera::exposureFor(camera::brightnessOf(pixels) / shot.gain, shot.gain));
    const QString date = image::exifDateText(moment);
    still.metadata.tiff[image::tag::kDateTime] = date;
    still.metadata.exif[image::tag::kDateTimeOriginal] = date;
    still.metadata.exif[image::tag::kDateTimeDigitized] = date;

    still.jpeg = image::encodeJpeg(image::Image(pixels), kStillQuality, still.metadata);
    if (still.jpeg.isEmpty())
        still.error = Error{-EIO, QStringLiteral("The still could not be encoded")};
    return still;
}

}  // namespace

CaptureSession::CaptureSession() = default;
CaptureSession::~CaptureSession() = default;

std::optional<Error> CaptureSession::setCamera(std::shared_ptr<Camera> camera) {
    if (!camera) {
        sensor_.reset();
    } else if (!sensor_ || sensor_->name() != camera->source()) {
        // The old one goes first, since two webcams on one bus often cannot stream at once.
        const bool wasOpen = std::exchange(sensor_, nullptr) != nullptr;
        auto sensor = std::make_unique<camera::Sensor>(camera->source());
        if (auto error = sensor->error()) {
            base::logWarning("The camera cannot be opened. %@", error->description);
            sensor.reset();
            if (wasOpen)
                sensor_ = std::make_unique<camera::Sensor>(camera_->source());
            return error;
        }
        sensor_ = std::move(sensor);
    }
    camera_ = std::move(camera);
    if (!isRunning())
        releaseSensorSoon();
    return std::nullopt;
}

void CaptureSession::setSoundHandler(std::function<void(const AudioBuffer&)> handler) {
    soundHandler_ = std::move(handler);
    if (!soundHandler_)
        microphone_.reset();
}

void CaptureSession::start() {
    if (isRunning())
        return;
    releaseTimer_.stop();
    if (camera_ && !sensor_)
        sensor_ = std::make_unique<camera::Sensor>(camera_->source());
    frameTimer_.startRepeating(1.0 / kFrameRate, [this] { tick(); });
}

void CaptureSession::stop() {
    frameTimer_.stop();
    microphone_.reset();
    releaseSensorSoon();
}

void CaptureSession::releaseSensorSoon() {
    releaseTimer_.start(0, [this] { sensor_.reset(); });
}

void CaptureSession::tick() {
    if (const auto error = sensor_ ? sensor_->error() : std::nullopt) {
        stop();
        sensor_.reset();
        base::logWarning(QStringLiteral("The camera stopped. ") + error->description);
        if (const auto handler = errorHandler_)
            handler(*error);
        return;
    }

    const Weak<CaptureSession> self(this);
    if (const auto handler = frameHandler_; handler && sensor_) {
        if (auto frame = sensor_->frame(*camera_, preset_, connection_))
            handler(*frame);
    }
    if (self && isRunning())
        deliverSound();
}

void CaptureSession::deliverSound() {
    const auto handler = soundHandler_;
    if (!handler)
        return;
    if (!microphone_)
        microphone_ = camera::Microphone::open(base::now(), sensor_ ? sensor_->opened() : base::now());
    if (const AudioBuffer buffer = microphone_->read(base::now()); !buffer.samples.empty())
        handler(buffer);
}

void CaptureSession::captureStill(std::function<void(const CapturedStill&)> completion) {
    const auto shot = isRunning() && sensor_ ? sensor_->still(*camera_, preset_, connection_) : std::nullopt;
    const bool realLens = camera_ && camera_->source().kind == camera::SourceName::Kind::Webcam;
    stillQueue_.add([shot, realLens, moment = base::currentDate(), completion = std::move(completion)] {
        completion(shot ? develop(*shot, moment, realLens)
                        : CapturedStill{.error = Error{-EAGAIN, QStringLiteral("The camera has no picture")}});
    });
}

}  // namespace av
