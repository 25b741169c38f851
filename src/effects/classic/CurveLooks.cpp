// The filters that are a curve for each channel.

#include "effects/core/Families.h"
#include "effects/pixels/Operations.h"

using namespace effects;

namespace {

int applyCurves(Pixels image, std::string_view stem) {
    FilterImgByMappingTable_BGRA(image, channelCurves(stem));
    return kAmeOk;
}

int DoFilterJapaness(AME_IMAGE& image, AME_INST&) {
    return applyCurves(image, "g_TuneMap_JapanLomo");
}

int DoFilterMovie(AME_IMAGE& image, AME_INST&) {
    return applyCurves(image, "g_TuneMap_MovieLomo");
}

int DoFilterCrossPro(AME_IMAGE& image, AME_INST&) {
    return applyCurves(image, "g_TuneMap_Cross");
}

int DoFilterRetro(AME_IMAGE& image, AME_INST&) {
    return applyCurves(image, "g_TuneMap_Retro");
}

int DoFilterCinnamon(AME_IMAGE& image, AME_INST&) {
    return applyCurves(image, "g_TuneMap_Cinnamon");
}

int DoFilterJapanLomo(AME_IMAGE& image, AME_INST&) {
    return applyCurves(image, "g_TuneMap_PurpleLomo");
}

int DoFilterFilmStyle(AME_IMAGE& image, AME_INST&) {
    return applyCurves(image, "g_TuneMap_Cupriva");
}

int DoFilterBlueTears(AME_IMAGE& image, AME_INST&) {
    return applyCurves(image, "g_TuneMap_BlueTear");
}

int DoFilterPurpleLove(AME_IMAGE& image, AME_INST&) {
    return applyCurves(image, "g_TuneMap_PurpleLove");
}

int DoFilterExposure(AME_IMAGE& image, AME_INST&) {
    FilterImgByMappingTable_BGRA(image, curve("g_FuncMap_Exposure"));
    return kAmeOk;
}

int DoFilterOldPhoto(AME_IMAGE& image, AME_INST&) {
    const ChannelCurves first = channelCurves("g_TuneMap_PhotoOld");
    const ChannelCurves second = channelCurves("g_TuneMap_Backyard");
    FilterImgByMappingTable_BGRA(image,
                                 {chained(first.b, second.b), chained(first.g, second.g), chained(first.r, second.r)});
    return kAmeOk;
}

constexpr int overlaidWithNegative(int v) {
    const int product = (v * (255 - v)) >> 7;
    return v < 128 ? product : 255 - product;
}

constexpr int burntWithItself(int v) {
    return v == 0 ? 0 : std::max(0, 255 - (255 - v) * 256 / v);
}

int DoFilterCyanBlue(AME_IMAGE& image, AME_INST&) {
    static constexpr Curve kBlue = makeCurve([](int v) { return mix(v, overlaidWithNegative(v), 102); });
    static constexpr Curve kGreen = makeCurve([](int v) { return mix(v, overlaidWithNegative(v), 76); });
    static constexpr Curve kRed = makeCurve([](int v) { return mix(v, burntWithItself(v), 179); });
    FilterImgByMappingTable_BGRA(image, {kBlue, kGreen, kRed});
    return kAmeOk;
}

}  // namespace

void effects::addCurveLooks(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(5, DoFilterExposure);
    map.add(49, DoFilterJapaness);
    map.add(50, DoFilterCyanBlue);
    map.add(51, DoFilterMovie);
    map.add(52, DoFilterCrossPro);
    map.add(53, DoFilterRetro);
    map.add(55, DoFilterCinnamon);
    map.add(68, DoFilterJapanLomo);
    map.add(71, DoFilterFilmStyle);
    map.add(72, DoFilterBlueTears);
    map.add(73, DoFilterPurpleLove);
    map.add(74, DoFilterOldPhoto);
}
