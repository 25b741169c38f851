#pragma once

#include <array>
#include <cstdint>

/// Seeds rand() with the time and fills rand_byte, once for the process.
void InitColorTable();

/// The bytes of 1,024 values of rand(), so every fourth is below 128.
extern const std::array<std::uint8_t, 4096>& rand_byte;

namespace effects {

/// Random bits that depend only on the arguments, so that rows can draw them in parallel. Take `seed` from rand().
constexpr std::uint32_t randomAt(std::uint32_t seed, int x, int y) {
    std::uint32_t bits =
        seed + static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x85EBCA77U;
    bits = (bits ^ bits >> 16) * 0x7FEB352DU;
    bits = (bits ^ bits >> 15) * 0x846CA68BU;
    return bits ^ bits >> 16;
}

}  // namespace effects
