#pragma once

#include <cstdint>
#include <span>

// Finds faces in grey pictures, follows them from frame to frame and grades their smiles.
//
// All state lives in the caller's work buffer, and nothing needs releasing but that buffer. One handle serves one
// thread at a time.

/// A work buffer of this size serves pictures of up to 640 pixels on the long side.
inline constexpr int kZQWorkBufferSize = 10 << 20;
inline constexpr int kZQMaxFaces = 100;

struct ZQFDHandle {
    std::uint8_t* pBuffer = nullptr;  ///< The caller's. It must stay in place from FD_ZQInit on.
    int BufferLen = 0;
    int useLen = 0;  ///< Bytes taken, set by the engine.
};

/// The defaults are the camera's.
struct ZQFDParam {
    int width = 0;
    int height = 0;
    int scale = 1280;   ///< From one window size to the next, in 1024ths.
    int step = 2;       ///< Between windows, in pixels of the reduced picture.
    int minwidth = 30;  ///< The smallest face window, in pixels.
    int SDSen = 6;      ///< 4 to 6: the higher, the clearer a smile must be.

    bool operator==(const ZQFDParam&) const = default;
};

enum class ZQFDMode {
    Still = 0,       ///< One thorough search, no tracking.
    Video = 1,       ///< Searches every frame whole. A face is reported from its second frame on.
    QuickVideo = 2,  ///< As Video, but nine frames in ten look for small faces in one strip only.
};

struct ZQRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ZQRect&) const = default;
};

/// Sets the engine up for these parameters and forgets all faces. False when the buffer is missing or too small, or
/// the parameters make no sense.
[[nodiscard]] bool FD_ZQInit(ZQFDHandle& handle, const ZQFDParam& param, ZQFDMode mode);

/// Looks at `grey`, width x height bytes without row padding, and returns the number of faces. Their rectangles and
/// smile levels (0 to 5 in the video modes; 2 or more is a smile) go to the front of `rects` and `levels`.
/// Finds nothing unless FD_ZQInit succeeded with the same parameters and mode.
int FD_ZQProcess(ZQFDHandle& handle, const ZQFDParam& param, const std::uint8_t* grey, ZQFDMode mode,
                 std::span<ZQRect, kZQMaxFaces> rects, std::span<std::uint8_t, kZQMaxFaces> levels);
