#pragma once

#include "platform/av/codec/Handles.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace av::codec {

/// Turns decoded video frames into 32-bit pictures of the same size.
class PictureConverter {
public:
    /// Null for a frame that cannot be converted.
    QImage convert(const AVFrame& frame);

private:
    Handle<SwsContext> scaler_;
};

/// Turns decoded sound of any layout and rate into the program's own.
class SoundConverter {
public:
    /// Nothing for a frame that cannot be converted.
    std::vector<int16_t> convert(const AVFrame& frame);

private:
    struct Format {
        int sampleFormat = 0;
        int rate = 0;
        int channels = 0;
        bool operator==(const Format&) const = default;
    };

    void prepare(const Format& format);

    Handle<SwrContext> resampler_;
    Format format_;
};

}  // namespace av::codec
