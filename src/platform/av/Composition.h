#pragma once

#include "platform/av/Asset.h"

#include <span>

namespace av {

/// Stretches of assets laid on one video track and one audio track. A plain value.
class Composition {
public:
    struct Segment {
        Asset asset;
        Seconds sourceStart = 0;  ///< Where in the asset the stretch begins.
        TimeRange range;          ///< Where in the composition it lies.
    };

    Composition() = default;
    /// The whole of an asset.
    explicit Composition(const Asset& asset);

    /// Lays a range of the asset's first track of that type at a time, cut to the asset's length. False, and no change,
    /// when there is no such track, nothing is left of the range, or the time lies before the end of the track so far.
    bool insert(MediaType type, const Asset& asset, TimeRange range, Seconds at);

    /// In playing order. A gap between two is black or silent.
    std::span<const Segment> segments(MediaType type) const { return type == MediaType::Video ? video_ : audio_; }
    Seconds duration() const;

    /// The track that the first stretch of video comes from.
    std::optional<Track> videoTrack() const;

    /// The size of an exported movie; that of videoTrack() unless it is set.
    QSize naturalSize() const;
    void setNaturalSize(QSize size) { naturalSize_ = size; }

private:
    std::vector<Segment> video_;
    std::vector<Segment> audio_;
    QSize naturalSize_;
};

}  // namespace av
