#include "platform/av/Composition.h"

#include <algorithm>

namespace av {
namespace {

/// Callers add up durations, and their sums may fall short of ours by rounding.
constexpr Seconds kRoundingSlack = 1e-6;

Seconds endOf(std::span<const Composition::Segment> track) {
    return track.empty() ? 0 : track.back().range.end();
}

}  // namespace

Composition::Composition(const Asset& asset) {
    for (const MediaType type : {MediaType::Video, MediaType::Audio})
        insert(type, asset, {0, asset.duration()}, 0);
}

bool Composition::insert(MediaType type, const Asset& asset, TimeRange range, Seconds at) {
    auto& track = type == MediaType::Video ? video_ : audio_;
    const Seconds start = std::max(range.start, 0.0);
    const Seconds duration = std::min(range.end(), asset.duration()) - start;
    if (!asset.firstTrack(type) || duration <= 0 || at + kRoundingSlack < endOf(track))
        return false;
    track.push_back({asset, start, {at, duration}});
    return true;
}

Seconds Composition::duration() const {
    return std::max(endOf(video_), endOf(audio_));
}

std::optional<Track> Composition::videoTrack() const {
    return video_.empty() ? std::nullopt : video_.front().asset.videoTrack();
}

QSize Composition::naturalSize() const {
    if (!naturalSize_.isEmpty())
        return naturalSize_;
    return video_.empty() ? QSize(0, 0) : video_.front().asset.naturalSize();
}

}  // namespace av
