#pragma once

#include <QString>

namespace av {

/// A point in a movie or on the clock, or a length of time.
using Seconds = double;

struct TimeRange {
    Seconds start = 0;
    Seconds duration = 0;

    Seconds end() const { return start + duration; }
    bool operator==(const TimeRange&) const = default;
};

enum class MediaType { Video, Audio };

/// All sound in the program is mono, 16 bits, at this rate.
inline constexpr int kSampleRate = 44100;
/// Frames a second of the cameras and of the movies that we write.
inline constexpr int kFrameRate = 30;

struct Error {
    int code = 0;  ///< FFmpeg's: a negated errno, or one of its own.
    QString description;
};

}  // namespace av
