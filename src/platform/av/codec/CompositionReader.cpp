#include "platform/av/codec/CompositionReader.h"

#include <algorithm>
#include <cmath>

namespace av::codec {
namespace {

/// Keeps the end of a segment clear of the frame that follows it in the file.
constexpr Seconds kEndMargin = 0.002;

int64_t samplesIn(Seconds time) {
    return std::llround(time * kSampleRate);
}

QImage black(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

}  // namespace

QImage PictureTrackReader::pictureAt(Seconds time) {
    time = std::max(time, 0.0);
    if (!open(time))
        return black(composition_.naturalSize());
    const TimeRange& range = segment_->range;
    const bool last = segment_ == &composition_.segments(MediaType::Video).back();
    if (!last && time > range.end() + kEndMargin)
        return black(composition_.naturalSize());
    return reader_->pictureAt(segment_->sourceStart + std::min(time - range.start, range.duration - kEndMargin));
}

int PictureTrackReader::rotation() const {
    return segment_ ? segment_->asset.videoTrack()->rotation : 0;
}

Seconds PictureTrackReader::convenientTime(Seconds time, Seconds tolerance) {
    if (tolerance <= 0 || !open(time))
        return time;
    const Seconds offset = segment_->sourceStart - segment_->range.start;
    const Seconds keyFrame = reader_->keyFrameBefore(time + offset) - offset;
    return keyFrame >= std::max(segment_->range.start, time - tolerance) ? std::min(keyFrame, time) : time;
}

bool PictureTrackReader::open(Seconds time) {
    const auto segments = composition_.segments(MediaType::Video);
    const auto after = std::ranges::upper_bound(segments, time, {}, [](const auto& each) { return each.range.start; });
    if (after == segments.begin())
        return false;
    if (const auto* segment = &*std::prev(after); segment != segment_) {
        segment_ = segment;
        reader_.emplace(segment->asset.path());
    }
    return true;
}

SoundTrackReader::SoundTrackReader(Composition composition, Seconds from)
    : composition_(std::move(composition)), remaining_(composition_.segments(MediaType::Audio)),
      position_(samplesIn(from)) {}

std::vector<int16_t> SoundTrackReader::read(int count) {
    while (!remaining_.empty() && position_ >= samplesIn(remaining_.front().range.end())) {
        remaining_ = remaining_.subspan(1);
        reader_.reset();
    }

    Seconds until = composition_.duration();
    if (!remaining_.empty()) {
        const Composition::Segment& segment = remaining_.front();
        const int64_t into = position_ - samplesIn(segment.range.start);
        until = into < 0 ? segment.range.start : segment.range.end();
        if (into >= 0 && !reader_)
            reader_.emplace(segment.asset.path(), segment.sourceStart + static_cast<double>(into) / kSampleRate);
    }

    std::vector<int16_t> samples(std::clamp<int64_t>(samplesIn(until) - position_, 0, count));
    if (reader_)
        reader_->read(samples);
    position_ += std::ssize(samples);
    return samples;
}

}  // namespace av::codec
