#include "render/looks/Palettes.h"

#include "platform/gl/Texture.h"

#include <QColor>

#include <algorithm>

namespace render {
namespace {

constexpr QRgb kCartoon[] = {
    // greys and whites
    0x000000, 0x292421, 0xC0C0C0, 0x808A87, 0x708069, 0x50555A, 0xFFFFFF, 0xDCDCDC, 0xA0A4A8,
    // warm whites
    0xFAEBD7, 0xF0FFFF, 0xF5F5F5, 0xFFEBCD, 0xFFF8DC, 0xFCE6C9, 0xFAF0E6, 0xFFDEAD, 0xF2C9A8, 0xE0AC8A,
    // reds
    0xFF0000, 0x9C661F, 0xE3170D, 0xFF7F50, 0xB22222, 0xB0171F, 0xB03060, 0xFFC0CB, 0x872657, 0xFA8072, 0xFF6347,
    0xFF4500, 0x6E1414,
    // yellows and oranges
    0xFFFF00, 0xE3CF57, 0xFF9912, 0xEB8E55, 0xFFE384, 0xFFD700, 0xDAA569, 0xE3A869, 0xFF6100, 0xED9121, 0xFF8000,
    0xF5DEB3,
    // browns
    0x802A2A, 0xA39480, 0x8A360F, 0x873324, 0xD2691E, 0xC76114, 0x734A12, 0x5E2612, 0xA0522D, 0x8B4513, 0xF4A460,
    0xD2B48C, 0xBC8F8F, 0x76604C,
    // blues
    0x0000FF, 0x3D59AB, 0x1E90FF, 0x0B1746, 0x03A89E, 0x33A1C9, 0xB0E0E6, 0x4169E1, 0x6A5ACD, 0x87CEEB, 0x5B86B8,
    0x2F4F6F,
    // cyans
    0x00FFFF, 0x385E0F, 0x082E54, 0x7FFFD4, 0x40E0D0,
    // greens
    0x00FF00, 0x7FFF00, 0x3D9140, 0x00C957, 0x228B22, 0x9ACD32, 0x32CD32, 0xBDFCC9, 0x6B8E23, 0x308014, 0x2E8B57,
    0x1E3C1E,
    // purples and magentas
    0xA020F0, 0x8A2BE2, 0xA066D3, 0x9933FA, 0xDA70D6, 0xDDA0DD, 0xFF00FF, 0x191970};
static_assert(std::size(kCartoon) == 95);

constexpr QRgb kTCVGA[] = {0x000000, 0x0000FF, 0x008000, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xA52A2A, 0xD3D3D3,
                           0xA9A9A9, 0xADD8E6, 0x90EE90, 0x90EEEE, 0xEE9090, 0xEE90EE, 0xFFFF00, 0xFFFFFF};

Floats toFloats(std::span<const QRgb> colors, int components) {
    Floats floats{components};
    for (const QColor color : colors) {
        const std::array channels{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
        floats.values.insert(floats.values.end(), channels.begin(), channels.begin() + components);
    }
    return floats;
}

uint8_t nearestCartoonColor(int red, int green, int blue) {
    const auto square = [](int value) { return value * value; };
    const auto* nearest = std::ranges::min_element(kCartoon, {}, [=](QRgb color) {
        return square(qRed(color) - red) + square(qGreen(color) - green) + square(qBlue(color) - blue);
    });
    return static_cast<uint8_t>(nearest - kCartoon);
}

}  // namespace

Floats ColorCartoon() {
    return toFloats(kCartoon, 3);
}

Textures createCartoonIndexTexture() {
    constexpr int kCells = 32;
    constexpr int kStep = 256 / kCells;
    std::vector<uint8_t> indices;
    for (int blue = kStep / 2; blue < 256; blue += kStep) {
        for (int green = kStep / 2; green < 256; green += kStep) {
            for (int red = kStep / 2; red < 256; red += kStep)
                indices.push_back(nearestCartoonColor(red, green, blue));
        }
    }
    auto texture = std::make_shared<gl::Texture>(indices.data(), gl::PixelFormat::A8, QSize(kCells, kCells * kCells));
    texture->setAliasTexParameters();
    return {texture};
}

Floats ColorTCVGA() {
    return toFloats(kTCVGA, 4);
}

}  // namespace render
