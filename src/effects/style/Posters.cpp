// The tints, the posters and the two evening looks.

#include "effects/core/Families.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Operations.h"
#include "effects/style/Tint.h"

using namespace effects;

namespace {

template <const Tint& tint>
int tintFilter(AME_IMAGE& image, AME_INST&) {
    forEachPixel(image, [](Pixel& p) { p.apply(tinted, tint); });
    return kAmeOk;
}

constexpr ImageFunction DoFilterPurpleGreen = tintFilter<kPurpleGreen>;
constexpr ImageFunction DoFilterBrownGreen = tintFilter<kBrownGreen>;
constexpr ImageFunction DoFilterBrownGray = tintFilter<kBrownGray>;
constexpr ImageFunction DoFilterBlueGreen = tintFilter<kBlueGreen>;

int DoFilterFreshNew(AME_IMAGE& image, AME_INST&) {
    const auto afterTint = [](int strength, std::initializer_list<CurvePoint> points) {
        return chained(makeCurve([=](int v) { return tinted(v, strength); }), curveThrough(points));
    };
    FilterImgByMappingTable_BGRA(image, {afterTint(81, {{0, 0}, {81, 78}, {128, 186}, {175, 240}, {255, 255}}),
                                         afterTint(25, {{0, 0}, {64, 100}, {128, 198}, {192, 240}, {255, 255}}),
                                         afterTint(31, {{0, 0}, {64, 84}, {128, 203}, {192, 243}, {255, 255}})});
    return kAmeOk;
}

int DoFilterDelight(AME_IMAGE& image, AME_INST&) {
    const Curve brighter = curveThrough({{0, 0}, {16, 24}, {64, 93}, {128, 168}, {192, 218}, {255, 255}});
    const auto levels = [&](int black, int middle) {
        const Curve tones = curveThrough({{0, 0}, {128, middle}, {255, 255}});
        return makeCurve([&](int v) { return tones[std::max(0, brighter[v] - black)]; });
    };
    TuneImgSaturationByExtrapolation_BGRA(image, image, 460);
    FilterImgByMappingTable_BGRA(image, {levels(67, 123), levels(13, 129), levels(10, 153)});
    return kAmeOk;
}

/// Shifts the reds, yellows, blacks and whites of a pixel towards the colours of dusk.
void AdjustforJigsaw_Gloaming(Pixel& p) {
    // In percent of how much of each the pixel holds.
    constexpr Pixel kReds{20, -10, 38};
    constexpr Pixel kYellows{-25, -5, 28};
    constexpr Pixel kBlacks{9, -7, 6};
    constexpr Pixel kWhites{3, 3, -2};
    const int reds = p.r == p.max() ? p.max() - p.mid() : 0;
    const int yellows = p.b == p.min() ? p.mid() - p.min() : 0;
    const int blacks = std::max(255 - 2 * p.max(), 0);
    const int whites = p.min() > 128 ? 2 * p.min() - 255 : 0;
    p.apply(
        [=](int value, int ofReds, int ofYellows, int ofBlacks, int ofWhites) {
            const auto shift = [value](int amount, int percent) {
                return percent > 0 ? std::min(amount * percent / 100, (amount * (255 - value)) >> 8)
                                   : -std::min(amount * -percent / 100, (amount * value) >> 8);
            };
            return clampByte(value + shift(reds, ofReds) + shift(yellows, ofYellows) + shift(blacks, ofBlacks) +
                             shift(whites, ofWhites));
        },
        kReds, kYellows, kBlacks, kWhites);
}

int DoFilterGloaming(AME_IMAGE& image, AME_INST&) {
    forEachPixel(image, [](Pixel& p) { AdjustforJigsaw_Gloaming(p); });
    FilterImgByMappingTable_BGRA(image, channelCurves("g_TuneMap_Gloaming"));
    return kAmeOk;
}

int colorByLuminance(Pixels image, const Palette& palette) {
    forEachElement(image,
                   [&palette](Word& word, int, int) { word = palette[grey8(unpack(word))] | (word & kAlphaMask); });
    return kAmeOk;
}

/// The five flat colours go from the shadows to the highlights.
int bandPoster(Pixels image, const std::array<Pixel, 5>& colors) {
    static constexpr std::array kBandStarts{48, 80, 100, 130};
    return colorByLuminance(image, makePalette([&](int luminance) {
                                return colors[std::ranges::upper_bound(kBandStarts, luminance) - kBandStarts.begin()];
                            }));
}

int DoFilterYellowPoster(AME_IMAGE& image, AME_INST&) {
    const Curve& contrast = curve("g_FuncMap_YellowPoster");
    const ChannelCurves inks = channelCurves("g_TuneMap_YellowPoster");
    return colorByLuminance(image, makePalette([&](int luminance) {
                                const int level = contrast[luminance];
                                return Pixel{inks.b[level], inks.g[level], inks.r[level]};
                            }));
}

int DoFilterPinkPoster(AME_IMAGE& image, AME_INST&) {
    return bandPoster(image, {{{66, 45, 84}, {146, 72, 202}, {161, 87, 217}, {196, 154, 232}, {220, 191, 240}}});
}

int DoFilterColdPoster(AME_IMAGE& image, AME_INST&) {
    return bandPoster(image, {{{0, 54, 7}, {175, 108, 39}, {141, 166, 76}, {156, 189, 192}, {156, 229, 249}}});
}

}  // namespace

void effects::addPosters(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(134, DoFilterDelight);
    map.add(135, DoFilterGloaming);
    map.add(142, DoFilterYellowPoster);
    map.add(143, DoFilterPinkPoster);
    map.add(144, DoFilterColdPoster);
    map.add(145, DoFilterPurpleGreen);
    map.add(146, DoFilterBrownGreen);
    map.add(147, DoFilterBrownGray);
    map.add(148, DoFilterBlueGreen);
    map.add(154, DoFilterFreshNew);
}
