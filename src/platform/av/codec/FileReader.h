#pragma once

#include "platform/av/codec/Converters.h"
#include "platform/av/codec/Decoder.h"

#include <span>

namespace av::codec {

/// The pictures of a movie file, by time. Reading forward in small steps is cheap; anything else seeks.
class PictureReader {
public:
    explicit PictureReader(const QString& path);

    /// The frame that shows at a time: the first one before the start, the last one after the end. The same frame is
    /// the same picture, with the same cache key. Null when no frame can be decoded.
    QImage pictureAt(Seconds time);

    /// The time of the last key frame at or before a time, which pictureAt() then gives without further decoding.
    Seconds keyFrameBefore(Seconds time);

private:
    struct TimedFrame {
        Handle<AVFrame> frame = makeFrame();
        std::optional<Seconds> time;  ///< None while it holds no frame.
    };

    void seek(Seconds time);
    void step();

    Decoder decoder_;
    PictureConverter converter_;
    TimedFrame current_;
    TimedFrame next_;
    Seconds lastAsked_ = 0;
    QImage picture_;
};

/// The sound of a file, read on from a time.
class SoundReader {
public:
    SoundReader(const QString& path, Seconds from);

    /// Fills the samples, with silence where the file has none.
    void read(std::span<int16_t> samples);

private:
    bool refill();

    Decoder decoder_;
    SoundConverter converter_;
    Handle<AVFrame> frame_ = makeFrame();
    std::optional<Seconds> from_;  ///< Until the first frame has shown where the seek landed.
    int64_t lead_ = 0;             ///< Samples of silence to give before the decoded ones; negative: samples to skip.
    std::vector<int16_t> decoded_;
    size_t used_ = 0;
};

}  // namespace av::codec
