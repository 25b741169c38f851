// Looks that recolour through curves and then, if they are merges, blend in a decoration.

#include "effects/core/Families.h"
#include "effects/pixels/Gaussian.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Operations.h"

using namespace effects;

namespace {

enum class Blend { None, Overlay, Multiply, Screen };

struct CurveTune {
    int id;
    std::array<std::string_view, 3> curves;  ///< Blue, green and red; or one stem for all three; or none.
    Blend blend = Blend::None;
    int opacity = kFullOpacity;
};

constexpr CurveTune kTunes[] = {
    {77, {"g_TuneMap_JianChong"}},  // Romantic
    {78, {"g_TuneMap_CuShan"}},
    {79, {"g_TuneMap_ZhouTian"}},
    {153, {"g_TuneMap_JingPing"}},
    {2207, {"g_TuneMap_YaXiBlue", "g_TuneMap_YaXiGreen_Red", "g_TuneMap_YaXiGreen_Red"}, Blend::Overlay, 154},
    {2208, {"g_TuneMap_LianTai", "g_TuneMap_LianTai", "g_TuneMap_LianTai"}, Blend::Overlay, 64},
    {2209, {"g_TuneMap_HongTian"}, Blend::Overlay},
    {2210, {"g_TuneMap_HongTian"}, Blend::Multiply, 154},  // HuangTu
    {2211, {"g_TuneMap_JianChong"}, Blend::Overlay},
    {2212, {"g_TuneMap_YangFang"}, Blend::Overlay},
    {2213, {"g_TuneMap_CongDe"}, Blend::Overlay, 128},
    {2214, {"g_TuneMap_DanGui"}, Blend::Overlay},
    {2215, {}, Blend::Screen, 192},  // TongMu
    {2216, {"g_TuneMap_HuTang"}, Blend::Overlay, 128},
};

const CurveTune& tuneOf(const AME_INST& inst) {
    return *std::ranges::find(kTunes, inst.aEffectID, &CurveTune::id);
}

int DoColorTune(AME_IMAGE& image, AME_INST& inst) {
    const auto& [blue, green, red] = tuneOf(inst).curves;
    if (!blue.empty())
        FilterImgByMappingTable_BGRA(image, green.empty() ? channelCurves(blue)
                                                          : ChannelCurves{curve(blue), curve(green), curve(red)});
    return kAmeOk;
}

/// A decoration of another size than the picture is left out.
int DoDecoratedColorTune(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    DoColorTune(image, inst);
    if (merge.aWidth != image.aWidth || merge.aHeight != image.aHeight)
        return kAmeOk;
    switch (const CurveTune& tune = tuneOf(inst); tune.blend) {
    case Blend::None: break;
    case Blend::Overlay: DoImgOverlayAndBlend_BGRA(image, merge, tune.opacity); break;
    case Blend::Multiply: DoImgMultiplyAndBlend_BGRA(image, merge, tune.opacity); break;
    case Blend::Screen: DoImgScreenAndBlend_BGRA(image, merge, tune.opacity); break;
    }
    return kAmeOk;
}

int DoColorTune_JiaoYuan(AME_IMAGE& image, AME_INST&) {
    forEachPixel(image, [](Pixel& p) { p.setGrey(p.g); });
    return kAmeOk;
}

/// Blurred colour over a sharp, hard grey, like a print tinted by hand; then the frame.
int DoOldTimePhoto(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    const Pixels sharp = keepCopy(inst, image);
    const Pixels scratch = workPlane<Word>(inst, kDirtyTable);
    if (!sharp || !scratch)
        return kAmeNoMemory;
    GuassianBlurSeperately_2D_BGRA(image, scratch, sharp, GenerateGuassianKernel_1D(12, 10));
    forEachPixelPair(image, sharp, [](Pixel& p, Pixel original) {
        const int grey = 255 * limit_min_max(grey8(original) - 50, 0, 150) / 150;
        p.apply([=](int color) { return (grey + color) >> 1; });
    });
    ImageBlending_BGRA(image, merge);
    return kAmeOk;
}

}  // namespace

void effects::addCurveTunes(DispatchTables& tables) {
    for (const CurveTune& tune : kTunes) {
        if (tune.blend == Blend::None)
            tables.filterFunMap.add(tune.id, DoColorTune);
        else
            tables.mergeFunMap.add(tune.id, DoDecoratedColorTune);
    }
    tables.filterFunMap.add(76, DoColorTune_JiaoYuan);
    tables.mergeFunMap.add(2203, DoOldTimePhoto);
}
