#pragma once

#include "platform/av/Composition.h"
#include "platform/av/codec/FileReader.h"

namespace av::codec {

/// The pictures of a composition's video track, by time.
class PictureTrackReader {
public:
    explicit PictureTrackReader(Composition composition) : composition_(std::move(composition)) {}

    /// As stored, unturned. Black in a gap; the last frame after the end; null when there is nothing to read.
    QImage pictureAt(Seconds time);

    /// The rotation of the track that was read last.
    int rotation() const;

    /// A time up to a tolerance earlier whose picture is quick to get, or else the time itself.
    Seconds convenientTime(Seconds time, Seconds tolerance);

private:
    /// Opens the last segment that begins at or before a time. False when there is none.
    bool open(Seconds time);

    const Composition composition_;
    const Composition::Segment* segment_ = nullptr;
    std::optional<PictureReader> reader_;
};

/// The sound of a composition's audio track, read on from a time.
class SoundTrackReader {
public:
    SoundTrackReader(Composition composition, Seconds from);

    /// Up to that many samples: fewer at the end of a segment, and none at the end of the composition.
    std::vector<int16_t> read(int count);

private:
    const Composition composition_;
    std::span<const Composition::Segment> remaining_;
    int64_t position_;
    std::optional<SoundReader> reader_;
};

}  // namespace av::codec
