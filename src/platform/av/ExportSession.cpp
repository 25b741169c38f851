#include "platform/av/ExportSession.h"

#include "platform/av/codec/CompositionReader.h"
#include "platform/av/codec/MovieEncoder.h"
#include "platform/base/Dispatch.h"

#include <QPainter>

#include <cerrno>

namespace av {
namespace {

constexpr int kBitsPerPixelAndSecond = 8;
constexpr int kLowestVideoBitRate = 1'000'000;
constexpr int kAudioBitRate = 128'000;

MovieSettings settingsFor(const Composition& composition) {
    MovieSettings settings;
    if (const auto track = composition.videoTrack()) {
        const QSize size = composition.naturalSize();
        settings.video = {.size = size,
                          .bitRate =
                              std::max(size.width() * size.height() * kBitsPerPixelAndSecond, kLowestVideoBitRate),
                          .rotation = static_cast<double>(track->rotation)};
    }
    if (!composition.segments(MediaType::Audio).empty())
        settings.audio = {kAudioBitRate};
    return settings;
}

/// A clip that is stored another way round, or in another shape, is turned like the first and fitted on black.
QImage conformed(const QImage& picture, int rotation, const VideoSettings& settings) {
    QImage turned = picture.transformed(QTransform().rotate(rotation - settings.rotation));
    if (turned.size() == settings.size)
        return turned;

    QImage frame(settings.size, QImage::Format_RGB32);
    frame.fill(Qt::black);
    const QImage fitted = turned.scaled(settings.size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&frame).drawImage((frame.width() - fitted.width()) / 2, (frame.height() - fitted.height()) / 2, fitted);
    return frame;
}

std::optional<Error> write(const Composition& composition, const QString& path, std::atomic<double>& progress) {
    const MovieSettings settings = settingsFor(composition);
    // Beside the movie, as an export goes to the Documents folder itself, where the library keeps none of its files.
    codec::MovieEncoder encoder(path, path + QStringLiteral(".part"), settings);
    codec::PictureTrackReader pictures(composition);
    codec::SoundTrackReader sound(composition, 0);

    const int64_t frames = std::max(std::llround(composition.duration() * kFrameRate), 1LL);
    int64_t samplesWritten = 0;
    for (int64_t frame = 0; frame < frames && !encoder.error(); ++frame) {
        if (settings.video) {
            const Seconds time = static_cast<double>(frame) / kFrameRate;
            const QImage picture = pictures.pictureAt(time);
            if (picture.isNull())
                return Error{-EIO, QStringLiteral("A clip has no picture that can be read")};
            encoder.writePicture(conformed(picture, pictures.rotation(), *settings.video), time);
        }
        const int64_t samplesDue = (frame + 1) * kSampleRate / kFrameRate;
        while (samplesWritten < samplesDue) {
            const auto samples = sound.read(static_cast<int>(samplesDue - samplesWritten));
            if (samples.empty())
                break;
            encoder.writeSound(samples, static_cast<double>(samplesWritten) / kSampleRate);
            samplesWritten += std::ssize(samples);
        }
        progress = static_cast<double>(frame + 1) / static_cast<double>(frames);
    }
    encoder.finish();
    return encoder.error();
}

}  // namespace

void ExportSession::start(std::function<void(const std::optional<Error>&)> completion) {
    if (std::exchange(state_->exporting, true))
        return;
    base::runInBackground(
        [composition = composition_, path = path_, state = state_, completion = std::move(completion)]() mutable {
            base::post([state, completion = std::move(completion), error = write(composition, path, state->progress)] {
                state->exporting = false;
                completion(error);
            });
        });
}

}  // namespace av
