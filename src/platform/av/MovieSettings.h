#pragma once

#include <QPointF>
#include <QSize>

#include <optional>

namespace av {

/// An H.264 track.
struct VideoSettings {
    QSize size;  ///< Frames are stretched to it. An odd side is made even.
    int bitRate = 3'000'000;
    int keyFrameInterval = 15;
    double rotation = 0;  ///< Degrees clockwise by which players are to turn the picture.
    QPointF translation;  ///< By which the track's transform moves the picture after turning it, in its pixels.
};

/// A mono AAC track at kSampleRate.
struct AudioSettings {
    int bitRate = 64'000;
};

/// The tracks of a QuickTime movie.
struct MovieSettings {
    std::optional<VideoSettings> video;
    std::optional<AudioSettings> audio;
};

}  // namespace av
