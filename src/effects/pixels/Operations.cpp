#include "effects/pixels/Operations.h"

#include "effects/pixels/Loops.h"

using namespace effects;

namespace {

template <class Blend>
void blendWithOpacity(Pixels image, Pixels layer, int opacity, BlendChannels channels, Blend blend) {
    const int others = channels == BlendChannels::All ? opacity : 0;
    forEachPixelPair(image, layer, [=](Pixel& p, Pixel over) {
        p.apply([=](int base, int value, int amount) { return mix(base, blend(base, value), amount); }, over,
                Pixel{opacity, others, others});
    });
}

template <class Origin>
void extrapolate(Pixels src, Pixels dst, int factor, Origin originOf) {
    // Larger factors give the same clamped result, and would overflow.
    factor = limit_min_max(factor, -(1 << 17), 1 << 17);
    forEachPixelPair(dst, src, [=](Pixel& p, Pixel source) {
        const int origin = originOf(source);
        p = source;
        p.apply([=](int value) { return clampByte(mix(origin, value, factor)); });
    });
}

}  // namespace

void FilterImgByMappingTable_BGRA(Pixels image, const ChannelCurves& curves) {
    // Entries stand ready in their own byte, so a pixel is three loads and no shifts back.
    std::array<Word, 256> blue, green, red;
    for (int v = 0; v < 256; ++v) {
        blue[v] = pack({.b = curves.b[v]});
        green[v] = pack({.g = curves.g[v]});
        red[v] = pack({.r = curves.r[v]});
    }
    // Not forEachElement: vectorised, these look-ups take three times as long.
    forEachRow(image, [&, image](int y) {
        for (Word& word : std::span(image.row(y), image.width))
            word = blue[word & 0xFF] | green[word >> 8 & 0xFF] | red[word >> 16 & 0xFF] | (word & kAlphaMask);
    });
}

void FilterImgByMappingTable_BGRA(Pixels image, const Curve& curve) {
    FilterImgByMappingTable_BGRA(image, {curve, curve, curve});
}

void ImageAllTogray(Pixels image) {
    forEachPixel(image, [](Pixel& p) { p.setGrey(grey10(p)); });
}

void ImageBlending_BGRA(Pixels image, Pixels layer) {
    forEachPixelPair(image, layer, [](Pixel& p, Pixel over) {
        p.apply([&](int base, int value) { return (value * over.a + base * (255 - over.a)) >> 8; }, over);
        p.a = 255;
    });
}

void DoImgOverlayAndBlend_BGRA(Pixels image, Pixels layer, int opacity, BlendChannels channels) {
    blendWithOpacity(image, layer, opacity, channels, overlay);
}

void DoImgMultiplyAndBlend_BGRA(Pixels image, Pixels layer, int opacity, BlendChannels channels) {
    blendWithOpacity(image, layer, opacity, channels, multiply);
}

void DoImgScreenAndBlend_BGRA(Pixels image, Pixels layer, int opacity) {
    blendWithOpacity(image, layer, opacity, BlendChannels::All, screen);
}

void TuneImgLumiByExtrapolation_BGRA(Pixels src, Pixels dst, int factor) {
    extrapolate(src, dst, factor, [](const Pixel&) { return 0; });
}

void TuneImgSaturationByExtrapolation_BGRA(Pixels src, Pixels dst, int factor) {
    extrapolate(src, dst, factor, [](const Pixel& p) { return grey8(p); });
}

void TuneImgContrastByExtrapolation_BGRA(Pixels src, Pixels dst, int factor) {
    extrapolate(src, dst, factor, [](const Pixel&) { return 128; });
}
