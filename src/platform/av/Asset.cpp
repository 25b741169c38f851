#include "platform/av/Asset.h"

#include "platform/av/codec/Input.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <span>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

namespace av {
namespace {

int rotationOf(const AVStream& stream) {
    const auto* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    const double anticlockwise = matrix ? av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix)) : 0;
    if (!std::isfinite(anticlockwise))
        return 0;
    return static_cast<int>(std::lround(-anticlockwise / 90) + 4) % 4 * 90;
}

Seconds durationOf(const AVStream& stream, Seconds wholeFile) {
    return stream.duration > 0 ? static_cast<double>(stream.duration) * av_q2d(stream.time_base) : wholeFile;
}

}  // namespace

QTransform Track::preferredTransform() const {
    return QImage::trueMatrix(QTransform().rotate(rotation), naturalSize.width(), naturalSize.height());
}

Asset::Asset(QString path) : path_(std::move(path)) {
    const codec::Input input = codec::Input::file(path_);
    if (!input)
        return;

    const Seconds wholeFile = static_cast<double>(std::max<int64_t>(input->duration, 0)) / AV_TIME_BASE;
    for (const AVStream* stream : std::span(input->streams, input->nb_streams)) {
        const Seconds duration = durationOf(*stream, wholeFile);
        if (codec::carries(*stream, MediaType::Video))
            tracks_.push_back(
                {MediaType::Video, duration, {stream->codecpar->width, stream->codecpar->height}, rotationOf(*stream)});
        else if (codec::carries(*stream, MediaType::Audio))
            tracks_.push_back({MediaType::Audio, duration, {0, 0}});
    }
    for (const Track& track : tracks_)
        duration_ = std::max(duration_, track.duration);
}

std::optional<Track> Asset::firstTrack(MediaType type) const {
    const auto found = std::ranges::find(tracks_, type, &Track::type);
    return found == tracks_.end() ? std::nullopt : std::optional(*found);
}

QSize Asset::naturalSize() const {
    const auto video = videoTrack();
    return video ? video->naturalSize : QSize(0, 0);
}

}  // namespace av
