#pragma once

#include "platform/av/codec/Input.h"

#include <optional>

namespace av::codec {

/// Decodes the first track of one type of an input.
class Decoder {
public:
    enum class Status {
        Decoded,
        NotYet,  ///< A device has nothing at the moment.
        Ended,   ///< The file is over or damaged from here on, the device is gone, or nothing could be opened.
    };

    Decoder(Input input, MediaType type);

    /// Why the track could not be opened, or why it ended early.
    const std::optional<Error>& error() const { return error_; }

    /// Damaged packets are skipped, and so are the frames of a webcam that already has a newer one.
    Status decode(AVFrame& frame);

    /// Goes to the last key frame at or before a time.
    void seek(Seconds time);

    /// From the start of the file; none for a frame without a time stamp.
    std::optional<Seconds> timeOf(const AVFrame& frame) const;

private:
    int open(MediaType type);
    /// Gives the codec the next packet of the track, or tells it that there is none. False when a device has none yet.
    bool feed();
    void skipToNewestPacket();
    Seconds origin() const;

    Input input_;
    AVStream* stream_ = nullptr;
    Handle<AVCodecContext> codec_;
    Handle<AVPacket> packet_ = makePacket();
    std::optional<Error> error_;
    bool dropsLateFrames_ = false;
    bool drained_ = false;
};

}  // namespace av::codec
