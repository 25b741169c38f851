// The merges in which a pixel depends only on the two pixels at its place.

#include "effects/merge/Blends.h"

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Operations.h"

#include <cmath>

using namespace effects;

namespace {

Pixel pixelOf(AME_PIXEL color) {
    return {color.b, color.g, color.r, color.a};
}

/// Multiplies where `chooser` is dark and screens where it is light, both at double strength.
constexpr int contrastBlend(int chooser, int other) {
    return chooser < 128 ? (chooser * other + 127) >> 7 : 255 - (((255 - chooser) * (255 - other) + 127) >> 7);
}

/// Fades a value of the merge picture towards white as `percent` falls.
constexpr int faded(int value, int percent) {
    return static_cast<int>(static_cast<unsigned>(25500 - (255 - value) * percent) / 100);
}

/// A ramp of 64 steps from `ink` to white.
constexpr int inkRamp(int value, int ink) {
    return 255 - (((255 - ink) * (255 - (value & ~3)) + 255) >> 8);
}

/// All ones where the picture is light, so that the paper shows; none where a stencil would leave paint.
constexpr int stencilOf(const Pixel& p) {
    return p.b + p.g + p.r + 2 < 3 * 128 ? 0 : 255;
}

/// Dark pixels keep only one channel of the paper: 0 blue, 1 green, 2 red, 3 none.
void spray(Pixels image, Pixels paper, int channel) {
    const Pixel paint = unpack(Word{0xFF} << 8 * (channel & 3));
    forEachPixelPair(image, paper, [paint](Pixel& p, Pixel m) {
        const int stencil = stencilOf(p);
        m.apply([stencil](int value, int kept) { return value & (kept | stencil); }, paint);
        p.setColor(m);
    });
}

int DoMergeImage(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    forEachPixelPair(image, merge, [](Pixel& p, Pixel over) {
        p.apply([&](int b, int m) { return ((256 - over.a) * b + over.a * m + 255) >> 8; }, over);
    });
    return kAmeOk;
}

int DoOldTV(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    forEachPixelPair(image, merge, [](Pixel& p, Pixel m) {
        p.setGrey(luma4(p));
        p.apply(multiply, m);
    });
    return kAmeOk;
}

int DoStencilPoster(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    forEachPixelPair(image, merge, [color = pixelOf(inst.aColor)](Pixel& p, Pixel paper) {
        p.apply([](int b, int m, int ink) { return multiply(inkRamp(b, ink), m); }, paper, color);
    });
    return kAmeOk;
}

int DoNori(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    forEachPixelPair(image, merge, [color = pixelOf(inst.aColor)](Pixel& p, Pixel paper) {
        p.apply([](int b, int m, int ink) { return clampByte(m + inkRamp(b, ink) - 255); }, paper, color);
    });
    return kAmeOk;
}

int DoGraffito(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    spray(image, merge, inst.aVariant);
    return kAmeOk;
}

int DoPoster(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    constexpr std::array kPanelChannels{0, 2, 1};
    const int third = image.aWidth / 3;
    const std::array edges{0, third, 2 * third, image.aWidth};
    for (int i = 0; i < 3; ++i) {
        const auto panel = [&](Pixels whole) { return whole.part(edges[i], 0, edges[i + 1], whole.height); };
        spray(panel(image), panel(merge), kPanelChannels[i]);
    }
    return kAmeOk;
}

int DoHardLight(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, [](int b, int m) { return contrastBlend(b, m); });
    return kAmeOk;
}

int DoOverlay(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    blendChannels(image, merge,
                  [percent = clampPercent(inst.aScalar)](int b, int m) { return contrastBlend(faded(m, percent), b); });
    return kAmeOk;
}

int DoLinearDodge(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, [](int b, int m) { return std::min(b + m, 255); });
    return kAmeOk;
}

int DoColorDodge(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, [](int b, int m) {
        // Exact for numbers this small, and unlike an integer division it vectorises.
        const int quotient = static_cast<int>(static_cast<float>(b * 255) / static_cast<float>(std::max(255 - m, 1)));
        return m == 255 ? 255 : std::min(quotient, 255);
    });
    return kAmeOk;
}

int DoDarker(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, [](int b, int m) { return std::min(b, m); });
    return kAmeOk;
}

int DoScreen(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, [](int b, int m) { return 255 - multiply(255 - b, 255 - m); });
    return kAmeOk;
}

int DoSoftLight(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, [](int b, int m) {
        const int lift = static_cast<int>(16 * std::sqrt(static_cast<float>(b)) - static_cast<float>(b));
        return m < 128 ? ((32768 - (255 - b) * (128 - m)) * b) >> 15 : (128 * b + (m - 128) * lift) >> 7;
    });
    return kAmeOk;
}

int DoLinearBurn(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    blendChannels(image, merge, [percent = clampPercent(inst.aScalar)](int b, int m) {
        return clampByte(faded(m, percent) + b - 255);
    });
    return kAmeOk;
}

int DoLinearLight(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, [](int b, int m) { return clampByte(b + 2 * m - 255); });
    return kAmeOk;
}

int DoBurntPaperImage(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    forEachPixelPair(image, merge, [](Pixel& p, Pixel paper) {
        p.setGrey(luma4(p));
        p.apply([](int grey, int m) { return clampByte(((m + grey - 255) * 85196) >> 16); }, paper);
    });
    return kAmeOk;
}

int DoSketch(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    forEachPixelPair(image, merge, [](Pixel& p, Pixel strokes) {
        p.setGrey(grey8(p));
        p.apply([](int grey, int m) { return std::min(grey + m, 255); }, strokes);
    });
    return kAmeOk;
}

int DoSketchColor(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, [](int b, int m) { return screen(std::min((b * 92183) >> 16, 255), m); });
    return kAmeOk;
}

int DoOld(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    FilterImgByMappingTable_BGRA(image, channelCurves("g_TuneMap_Vintage"));
    return DoMultiply(image, merge, inst);
}

int DoOldOneColor(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    constexpr int kSepia = 19;
    DoOld(image, merge, inst);
    forEachPixel(image, [](Pixel& p) { setChroma(p, -kSepia, kSepia); });
    return kAmeOk;
}

}  // namespace

int DoMergeColor(AME_IMAGE& image, AME_INST& inst) {
    forEachPixel(image, [color = pixelOf(inst.aColor)](Pixel& p) {
        p.apply([&](int b, int c) { return mix(b, c, color.a); }, color);
    });
    return kAmeOk;
}

int DoMultiply(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, multiply);
    return kAmeOk;
}

void effects::addBlends(DispatchTables& tables) {
    auto& map = tables.mergeFunMap;
    map.add(2050, DoMergeImage);
    map.add({2052, 2061}, DoMultiply);
    map.add(2063, DoOldTV);
    map.add({2064, 2066}, DoStencilPoster);
    map.add({2067, 2070}, DoGraffito);
    map.add({2072, 2077}, DoHardLight);
    map.add({2080, 2092}, DoOverlay);
    map.add({2095, 2103}, DoLinearDodge);
    map.add(2106, DoColorDodge);
    map.add({2109, 2112}, DoDarker);
    map.add({2115, 2165}, DoScreen);
    map.add({2168, 2173}, DoSoftLight);
    map.add({2176, 2183}, DoLinearBurn);
    map.add(2185, DoBurntPaperImage);
    map.add({2186, 2188}, DoNori);
    map.add(2190, DoLinearLight);
    map.add(2194, DoPoster);
    map.add(2196, DoSketch);
    map.add(2197, DoOld);
    map.add(2198, DoOldOneColor);
    map.add(2199, DoSketchColor);
    map.add({2201, 2202}, DoHardLight);
}
