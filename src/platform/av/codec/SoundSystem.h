#pragma once

#include "platform/av/codec/Handles.h"

#include <span>
#include <vector>

namespace av::codec {

/// FFmpeg's drivers for the sound systems that this machine seems to have, the best first. None under a manual
/// clock, which real sound cannot follow.
std::vector<const char*> soundDrivers();

/// The system's default sound output.
class Speaker {
public:
    Speaker();

    /// Waits until the output has room, so the sound sets the caller's pace. False without an output.
    bool play(std::span<const int16_t> samples);

private:
    struct Close {
        void operator()(AVFormatContext* context) const;
    };

    std::unique_ptr<AVFormatContext, Close> output_;
    Handle<AVPacket> packet_ = makePacket();
    int64_t played_ = 0;
};

}  // namespace av::codec
