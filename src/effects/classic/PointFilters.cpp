// The filters that work a pixel out from its own value.

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Operations.h"

using namespace effects;

namespace {

struct Band {
    int below;
    Pixel color;
};

/// Paints each pixel in a flat colour by its luma4. The bands go from light to dark.
template <class... Bands>
void paintBands(Pixels image, Pixel lightest, Bands... bands) {
    forEachPixel(image, [=](Pixel& p) {
        const int luma = luma4(p);
        Word color = pack(lightest);
        ((color = luma < bands.below ? pack(bands.color) : color), ...);
        p.setColor(unpack(color));
    });
}

void shiftTemperature(Pixels image, int level) {
    forEachPixel(image, [warmth = 3 * clampPercent(level) - 150](Pixel& p) {
        p.setColor(clampByte(p.b - warmth), clampByte(p.g - (warmth >> 1)), clampByte(p.r + warmth));
    });
}

int DoFilterAChannel(AME_IMAGE& image, AME_INST& inst) {
    forEachElement(Pixels(image),
                   [kept = kAlphaMask | Word{0xFF} << 8 * (inst.aVariant & 3)](Word& word, int, int) { word &= kept; });
    return kAmeOk;
}

int DoFilterGrayScale(AME_IMAGE& image, AME_INST&) {
    forEachPixel(image, [](Pixel& p) { p.setGrey(grey8(p)); });
    return kAmeOk;
}

int DoFilterBinary(AME_IMAGE& image, AME_INST& inst) {
    forEachPixel(image, [threshold = percentOf(256, clampPercent(inst.aScalar))](Pixel& p) {
        p.setGrey(luma4(p) < threshold ? 0 : 255);
    });
    return kAmeOk;
}

int DoFilterXRays(AME_IMAGE& image, AME_INST&) {
    forEachPixel(image, [](Pixel& p) { p.setGrey(255 - luma4(p)); });
    return kAmeOk;
}

int DoFilterNegative(AME_IMAGE& image, AME_INST&) {
    mapChannels(image, [](int value) { return 255 - value; });
    return kAmeOk;
}

int DoFilterThermal(AME_IMAGE& image, AME_INST&) {
    forEachPixel(image, [](Pixel& p) {
        const int heat = luma4(p);
        p.setColor(heat < 128 ? Pixel{heat, heat, 0} : Pixel{0, 255 - heat, heat});
    });
    return kAmeOk;
}

int DoFilterTritone(AME_IMAGE& image, AME_INST&) {
    paintBands(image, {255, 0, 0}, Band{160, {0, 255, 0}}, Band{80, {0, 0, 255}});
    return kAmeOk;
}

int DoFilterTritone2(AME_IMAGE& image, AME_INST&) {
    paintBands(image, {255, 255, 0}, Band{160, {0, 255, 255}}, Band{80, {255, 0, 255}});
    return kAmeOk;
}

int DoFilterTri(AME_IMAGE& image, AME_INST&) {
    paintBands(image, {163, 236, 250}, Band{120, {162, 161, 140}}, Band{112, {32, 35, 194}}, Band{88, {77, 50, 0}});
    return kAmeOk;
}

int DoFilterSolarize(AME_IMAGE& image, AME_INST&) {
    mapChannels(image, [](int value) { return std::min(value, 256 - value); });
    return kAmeOk;
}

int DoFilterTemperature(AME_IMAGE& image, AME_INST& inst) {
    shiftTemperature(image, inst.aScalar);
    return kAmeOk;
}

int DoFilterOneColor(AME_IMAGE& image, AME_INST& inst) {
    const AME_PIXEL color = inst.aColor;
    const int u = (112 * color.b - 74 * color.g - 38 * color.r) >> 8;
    const int v = (112 * color.r - 94 * color.g - 18 * color.b) >> 8;
    forEachPixel(image, [=](Pixel& p) { setChroma(p, u, v); });
    return kAmeOk;
}

int DoFilterHoodWink(AME_IMAGE& image, AME_INST&) {
    forEachPixel(image, [](Pixel& p) { p.setColor((p.b * 29) >> 8, (p.g * 150) >> 8, (p.r * 77) >> 8); });
    return kAmeOk;
}

int DoFilterInk(AME_IMAGE& image, AME_INST& inst) {
    forEachPixel(image, [level = clampPercent(inst.aScalar)](Pixel& p) {
        const int grey = grey8(p);
        p.setGrey(grey < 128 ? -((grey * (level - grey - 100)) >> 8)
                             : 255 - (((level + grey - 355) * (grey - 255) + 255) >> 8));
    });
    return kAmeOk;
}

int DoFilterSeason(AME_IMAGE& image, AME_INST&) {
    constexpr int kSeam = 2;
    const Pixels all = image;
    const int quarter = all.width >> 2;
    const auto columns = [&](int left, int right) { return all.part(left, 0, right, all.height); };
    FilterImgByMappingTable_BGRA(columns(0, quarter), channelCurves("g_TuneMap_Cross"));
    FilterImgByMappingTable_BGRA(columns(quarter, 2 * quarter), channelCurves("g_TuneMap_Cyan"));
    shiftTemperature(columns(2 * quarter, 3 * quarter), 65);
    shiftTemperature(columns(3 * quarter, all.width), 20);
    for (const int edge : {quarter, 2 * quarter, 3 * quarter})
        forEachPixel(columns(edge - kSeam, edge), [](Pixel& p) { p.setGrey(0); });
    return kAmeOk;
}

int DoFilterYouthFresh(AME_IMAGE& image, AME_INST&) {
    const ChannelCurves tones = channelCurves("g_TuneMap_Freshness");
    const Curve& exposure = curve("g_FuncMap_FreshExposure");
    const auto tinted = [](int value, int tint) { return (std::abs(value - tint) * 92 + value * 163) >> 8; };
    const auto toned = [&exposure](int value, int tone) {
        const int half = tone >> 1;
        const float dark = static_cast<float>(value) / 255 * static_cast<float>(2 * half + 128);
        const float light = 255 - static_cast<float>((255 - value) * 2 * (191 - half)) / 255;
        return exposure[static_cast<int>(value < 128 ? dark : light)];
    };
    forEachPixel(image, [=](Pixel& p) {
        p.apply(tinted, Pixel{135, 39, 17});
        const int grey = grey8(p);
        p.apply(toned, Pixel{tones.b[grey], tones.g[grey], tones.r[grey]});
    });
    return kAmeOk;
}

/// A selective colour correction that takes ink out of reds, yellows and neutrals.
int DoFilterSkinWhiteOptMore(AME_IMAGE& image, AME_INST&) {
    FilterImgByMappingTable_BGRA(image, curve("g_FuncMap_WhiteAdjust"));
    forEachPixel(image, [](Pixel& p) {
        const Pixel ink{255 - p.b, 255 - p.g, 255 - p.r};
        const int primary = p.max() - p.mid();
        const int secondary = p.mid() - p.min();
        const int neutral = 254 - std::abs(p.max() - 128) - std::abs(p.min() - 128);
        // On a tie these are 0, so at most one of each pair counts.
        const int red = p.r == p.max() ? primary : 0;
        const int green = p.g == p.max() ? primary : 0;
        const int yellow = p.b == p.min() ? secondary : 0;
        const int cyan = p.r == p.min() ? secondary : 0;

        p.b += ((neutral * ink.b) >> 10) + red * ink.b / 400 - ((green * ink.b) >> 8) +
               ((yellow * ink.b * 36 / 100) >> 8) + ((cyan * ink.b) >> 8);
        p.g += ((neutral * ink.g) >> 10) + red * ink.g / 400 + ((green * ink.g) >> 8) + ((secondary * ink.g) >> 8);
        p.r += (((red + green) * ink.r) >> 8) + (((yellow + cyan) * ink.r) >> 8);
        p.apply([](int value) { return clampByte(value); });
    });
    return kAmeOk;
}

}  // namespace

void effects::addPointFilters(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add({7, 10}, DoFilterAChannel);
    map.add(11, DoFilterGrayScale);
    map.add(12, DoFilterBinary);
    map.add(13, DoFilterXRays);
    map.add(14, DoFilterNegative);
    map.add(15, DoFilterThermal);
    map.add(16, DoFilterTritone);
    map.add(17, DoFilterTritone2);
    map.add(18, DoFilterSolarize);
    map.add({25, 28}, DoFilterTemperature);
    map.add({29, 42}, DoFilterOneColor);
    map.add(43, DoFilterHoodWink);
    map.add(59, DoFilterInk);
    map.add(65, DoFilterSeason);
    map.add(67, DoFilterTri);
    map.add(69, DoFilterYouthFresh);
    map.add(70, DoFilterSkinWhiteOptMore);
}
