#pragma once

#include "effects/pixels/Pixel.h"

#include <array>

namespace effects {

struct Hsv {
    int hue;           ///< Degrees, 0-360.
    float saturation;  ///< 0-1.
    int value;
    int alpha;
};

struct Lab {
    int L;
    int a;
    int b;
};

/// What HueFromRGB_Select gives for black and for near greys.
inline constexpr int kNoHue = 512;

namespace detail {

/// 60 degrees over max - min, in 1/65536. A float holds this quotient exactly enough, and vectorises.
constexpr int sixtyOver(int range) {
    return static_cast<int>(static_cast<float>(60 << 16) / static_cast<float>(std::max(range, 1)));
}

/// The CIE Lab function of X, Y and Z in 1/2^20, and the lightness of Y. Z passes 255 in bright blues.
struct LabTables {
    static constexpr int kEntries = 280;
    std::array<int, kEntries> x, y, z, lightness;
};
extern const LabTables kLabTables;

/// Between green and magenta. `redHue` is the answer where red is the strongest.
constexpr int hueOf(int r, int g, int b, int max, int perStep, int redHue) {
    return r == max ? redHue : g == max ? 120 + ((perStep * (b - r)) >> 16) : 240 + ((perStep * (r - g)) >> 16);
}

}  // namespace detail
}  // namespace effects

/// 0-360; grey has hue 0.
constexpr int HueFromRGB(int r, int g, int b) {
    const effects::Pixel p{b, g, r};
    const int perStep = effects::detail::sixtyOver(p.max() - p.min());
    const int redHue = g >= b ? (perStep * (g - b)) >> 16 : 360 - ((perStep * (b - g)) >> 16);
    return effects::detail::hueOf(r, g, b, p.max(), perStep, redHue);
}

constexpr int HueFromRGB_Select(int r, int g, int b) {
    const effects::Pixel p{b, g, r};
    return p.max() - p.min() <= 10 ? effects::kNoHue : HueFromRGB(r, g, b);
}

constexpr effects::Hsv Rgb2Hsv_FLOAT(const effects::Pixel& p) {
    const int range = p.max() - p.min();
    const int perStep = effects::detail::sixtyOver(range);
    const int redHue = ((perStep * (p.g - p.b)) >> 16) + (p.g < p.b ? 360 : 0);
    return {effects::detail::hueOf(p.r, p.g, p.b, p.max(), perStep, redHue),
            static_cast<float>(range) / static_cast<float>(std::max(p.max(), 1)), p.max(), p.a};
}

constexpr effects::Pixel Hsv2Rgb_FLOAT(const effects::Hsv& hsv) {
    const float saturation = hsv.saturation <= 0.00001F ? 0.0F : hsv.saturation;
    const float sixths = static_cast<float>(hsv.hue) / 60;
    const int sector = static_cast<int>(sixths);
    const float fraction = sixths - static_cast<float>(sector);
    const auto dimmed = [&](float amount) { return static_cast<int>(static_cast<float>(hsv.value) * (1 - amount)); };

    const int top = hsv.value;
    const int bottom = dimmed(saturation);
    const int falling = dimmed(saturation * fraction);
    const int rising = dimmed(saturation * (1 - fraction));
    // Each channel runs through the same six steps, a third of the circle apart. Selects vectorise; a switch does not.
    const auto channel = [=](int step) {
        step = step >= 6 ? step - 6 : step;
        const int edge = step == 0 ? rising : falling;
        const int flat = step < 3 ? top : bottom;
        return step == 0 || step == 3 ? edge : flat;
    };
    const int step = std::min(sector, 5);
    return {channel(step + 4), channel(step), channel(step + 2), hsv.alpha};
}

/// Works on the 8-bit values as they are, without undoing their gamma.
inline effects::Lab Rgb2Lab_INT(const effects::Pixel& p) {
    const auto& tables = effects::detail::kLabTables;
    const int yIndex = (223000 * p.r + 749900 * p.g + 75620 * p.b) >> 20;
    const int x = tables.x[(432490 * p.r + 374950 * p.g + 189190 * p.b) >> 20];
    const int y = tables.y[yIndex];
    const int z = tables.z[(20270 * p.r + 124980 * p.g + 996390 * p.b) >> 20];
    return {tables.lightness[yIndex], ((x - y) * 500) >> 20, ((y - z) * 200) >> 20};
}

constexpr effects::Pixel Lab2Rgb_INT(const effects::Lab& lab, int alpha) {
    const auto inverse = [](int scaled) {
        const std::int64_t v = scaled >> 10;
        return scaled < 216951 ? (v * 134640 - 18560) >> 20 : (v * v * v) >> 20;
    };
    const auto channel = [](std::int64_t sum) { return effects::clampByte(static_cast<int>(sum >> 16)); };
    const int lightness = 9039 * lab.L + 144624;
    const std::int64_t x = inverse(lightness + 2097 * lab.a) * 248183 >> 20;
    const std::int64_t y = inverse(lightness) * 255 >> 10;
    const std::int64_t z = inverse(lightness - 5243 * lab.b) * 284295 >> 20;
    return {channel(3650 * x + 69290 * z - 13370 * y), channel(122950 * y + 2720 * z - 63520 * x),
            channel(212370 * x - 100740 * y - 32760 * z), alpha};
}

/// The fully saturated green of a lightness.
constexpr effects::Pixel Color_HlsToRgb(int lightness) {
    const int strong = lightness <= 128 ? 2 * lightness : 255;
    const int weak = effects::clampByte(2 * lightness - strong);
    return {weak, effects::clampByte(strong), weak};
}
