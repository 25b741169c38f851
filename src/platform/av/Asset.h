#pragma once

#include "platform/av/Media.h"

#include <QSize>
#include <QTransform>

#include <optional>
#include <vector>

namespace av {

struct Track {
    MediaType type = MediaType::Video;
    Seconds duration = 0;
    QSize naturalSize;  ///< As stored, before the rotation. Empty for sound.
    int rotation = 0;   ///< Degrees clockwise that show the picture upright: 0, 90, 180 or 270.

    /// The rotation, with the translation that brings the turned picture back to the origin.
    QTransform preferredTransform() const;
    QSize uprightSize() const { return rotation % 180 == 0 ? naturalSize : naturalSize.transposed(); }
};

/// What a movie or sound file holds. A plain value: the file is read once, by the constructor, on any thread.
class Asset {
public:
    /// A missing, empty or damaged file gives an asset without tracks, of duration 0.
    explicit Asset(QString path);

    const QString& path() const { return path_; }
    Seconds duration() const { return duration_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    std::optional<Track> firstTrack(MediaType type) const;
    std::optional<Track> videoTrack() const { return firstTrack(MediaType::Video); }
    std::optional<Track> audioTrack() const { return firstTrack(MediaType::Audio); }

    /// The natural size of the first video track, or 0 x 0.
    QSize naturalSize() const;

private:
    QString path_;
    Seconds duration_ = 0;
    std::vector<Track> tracks_;
};

}  // namespace av
