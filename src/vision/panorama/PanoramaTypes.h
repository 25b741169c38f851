#pragma once

#include <cstdint>

namespace panorama {

enum class Result {
    Ok = 0,
    FrameLost = 1,  ///< A spill file could not be written or read back.
    BadArgument = 2,
    NoMemory = 4,
    AgainstSweep = 13,  ///< A frame lies against the direction of the sweep.
    CanvasFull = 14,
    TableFull = 15,
    NotKept = 4096,
    Kept = 4097,
    MustStop = 4098,  ///< The camera drifted across the sweep, or the sweep is vertical.
    MovedBack = 4099,
};

/// Where the next view lies.
enum class Direction { None = 0, Down = 1, Left = 2, Right = 3, Up = 4 };

constexpr bool isHorizontal(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

constexpr bool isVertical(Direction direction) {
    return direction == Direction::Down || direction == Direction::Up;
}

enum class Parameter { FrameGap = 0, SweepDirection = 2 };

/// A rectangle of pixels that includes all four edges.
struct Extent {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Extent&) const = default;
};

/// A view of the stitched canvas, three bytes (B, G, R) a pixel. Only `rect` is covered by every frame's rows.
struct ResultImage {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    Extent rect;
};

}  // namespace panorama
