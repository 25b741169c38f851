#include "platform/av/codec/FileReader.h"

#include <algorithm>
#include <cmath>

namespace av::codec {
namespace {

/// Further ahead than this, seeking is likely to be quicker than decoding every frame on the way.
constexpr Seconds kSeekDistance = 2;
/// Containers round their time stamps, some to milliseconds.
constexpr Seconds kStampSlack = 0.001;
constexpr Seconds kAssumedFrameLength = 1.0 / kFrameRate;
/// Compressed sound needs the frame before the first one that is heard.
constexpr Seconds kSoundRunUp = 0.1;

}  // namespace

PictureReader::PictureReader(const QString& path) : decoder_(Input::file(path), MediaType::Video) {
    step();
    step();
}

QImage PictureReader::pictureAt(Seconds time) {
    const Seconds shown = current_.time.value_or(lastAsked_);
    if (time + kStampSlack < std::min(shown, lastAsked_) || time > lastAsked_ + kSeekDistance)
        seek(time);
    lastAsked_ = time;

    while (next_.time && *next_.time <= time + kStampSlack)
        step();
    if (picture_.isNull() && current_.time)
        picture_ = converter_.convert(*current_.frame);
    return picture_;
}

Seconds PictureReader::keyFrameBefore(Seconds time) {
    seek(time);
    lastAsked_ = current_.time.value_or(time);
    return lastAsked_;
}

void PictureReader::seek(Seconds time) {
    decoder_.seek(time);
    step();
    step();
}

void PictureReader::step() {
    std::swap(current_, next_);
    picture_ = {};
    next_.time.reset();
    if (decoder_.decode(*next_.frame) == Decoder::Status::Decoded)
        next_.time = decoder_.timeOf(*next_.frame).value_or(current_.time ? *current_.time + kAssumedFrameLength : 0);
}

SoundReader::SoundReader(const QString& path, Seconds from)
    : decoder_(Input::file(path), MediaType::Audio), from_(from) {
    if (from > kSoundRunUp)
        decoder_.seek(from - kSoundRunUp);
}

void SoundReader::read(std::span<int16_t> samples) {
    std::ranges::fill(samples, 0);
    while (!samples.empty() && (used_ < decoded_.size() || refill())) {
        const auto available = std::ssize(decoded_) - static_cast<int64_t>(used_);
        if (lead_ > 0) {
            const auto silent = std::min(lead_, std::ssize(samples));
            samples = samples.subspan(silent);
            lead_ -= silent;
        } else if (lead_ < 0) {
            const auto skipped = std::min(-lead_, available);
            used_ += skipped;
            lead_ += skipped;
        } else {
            const auto count = std::min(available, std::ssize(samples));
            std::ranges::copy(std::span(decoded_).subspan(used_, count), samples.begin());
            samples = samples.subspan(count);
            used_ += count;
        }
    }
}

bool SoundReader::refill() {
    if (decoder_.decode(*frame_) != Decoder::Status::Decoded)
        return false;
    if (const auto from = std::exchange(from_, std::nullopt))
        lead_ = std::llround((decoder_.timeOf(*frame_).value_or(*from) - *from) * kSampleRate);
    decoded_ = converter_.convert(*frame_);
    used_ = 0;
    return true;
}

}  // namespace av::codec
