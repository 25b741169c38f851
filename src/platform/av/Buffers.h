#pragma once

#include "platform/av/Media.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace av {

/// Worked out from the picture's brightness for a nominal lens, since none of our cameras measures it.
struct Exposure {
    int iso = 0;
    double fNumber = 0;
    double focalLength = 0;  ///< Millimetres.
    Seconds time = 0;
};

struct VideoFrame {
    /// Blue, green, red and 255, top row first (QImage::Format_RGB32). The receiver may overwrite them.
    QImage pixels;
    Seconds time = 0;  ///< On the application's clock.
    Exposure exposure;
};

struct AudioBuffer {
    std::vector<int16_t> samples;
    Seconds time = 0;  ///< Of the first sample, on the application's clock.

    Seconds duration() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

}  // namespace av
