#pragma once

#include <array>
#include <cstdint>

namespace face {

/// The fewest smile windows that make level 2, a smile.
inline constexpr int kWindowsOfASmile = 4;

/// Three smile windows to a level.
constexpr int smileLevelOf(int windows) {
    return (windows + 2) / 3;
}

/// How many smile windows a face showed in its last ten frames.
class SmileHistory {
public:
    void record(int windows);
    /// The level from 0 to 5 of the frame just recorded, steadied by those before it.
    int g_GetSDResult(int windows) const;

private:
    std::array<std::uint8_t, 10> windows_{};
    std::uint8_t recorded_ = 0;  ///< Wraps, which only shortens the memory for a moment.
};

}  // namespace face
