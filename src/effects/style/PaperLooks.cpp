// The sketches on paper, and the other styles that are laid over a merge picture.

#include "effects/core/Families.h"
#include "effects/enhance/Adjustments.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/ColorSpaces.h"
#include "effects/pixels/Operations.h"
#include "effects/pixels/Window.h"
#include "effects/style/SoftFocus.h"
#include "effects/warp/Interior.h"

using namespace effects;

namespace {

int DoMergeSketch_Classic(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    const Pixels paper = merge;
    const Pixels onPaper = Pixels(image).part(0, 0, paper.width, paper.height);
    const int status = forInteriorWithGreys(onPaper, inst, [paper](Pixel& p, Bytes greys, int x, int y) {
        p.setGrey(dodged(paperSoftLight(greys.at(x, y), unpack(paper.at(x, y)).b), largestAround(greys, x, y)));
    });
    if (status == kAmeOk)
        paintRing(image, kWhite);
    return status;
}

void fillCanvasMask(Bytes mask) {
    constexpr int kStrongest = 240;
    const int reach = cornerDistance(mask.width, mask.height);
    const std::vector<int> falloff = sineFalloff(reach / 5, reach / 2, reach);
    forEachElement(mask, [mask, weights = falloff.data()](std::uint8_t& amount, int x, int y) {
        amount = (kStrongest * weights[wholeDistance(x - mask.width / 2, y - mask.height / 2)]) >> kFalloffBits;
    });
}

int DoMergeSketch_Canvas(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    const Bytes mask = workPlane<std::uint8_t>(inst, kDirtySize);
    if (!mask)
        return kAmeNoMemory;
    if (inst.takeDirty(kDirtySize))
        fillCanvasMask(mask);
    const Pixels paper = merge;
    forEachPixel(Pixels(image).part(0, 0, paper.width, paper.height), [=](Pixel& p, int x, int y) {
        const int light = grey8(p);
        const int amount = mask.at(x, y);
        p.apply([=](int, int ground) { return mix(ground, screen(ground, light), amount); }, unpack(paper.at(x, y)));
    });
    return kAmeOk;
}

int DoMergeLomo(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    blendChannels(image, merge, multiply);
    FilterImgByMappingTable_BGRA(image, channelCurves("g_TuneMap_Violet"));
    return kAmeOk;
}

int DoMergeNightView(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    constexpr int kGlow = 179;
    constexpr int kSaturation = 100;
    const Curve& tones = curve("g_FuncMap_NightView");
    forEachPixelPair(image, merge, [&tones](Pixel& p, Pixel over) {
        p.apply([](int value, int light) { return dodged(value, 255 - ((light * kGlow) >> 8)); }, over);
        const int grey = grey8(p);
        p.apply([&](int value) { return tones[mix(grey, value, kSaturation)]; });
        p.setColor(Color_HlsToRgb((p.max() + p.min()) >> 1));
    });
    return kAmeOk;
}

/// A soft glow, the curves, and the merge picture multiplied in; `spared` / 256 of the multiplication is undone.
int vintage(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst, const ChannelCurves& curves, int spared) {
    const Pixels sharp = softenKeepingCopy(image, inst);
    if (!sharp)
        return kAmeNoMemory;
    blendChannels(image, sharp, screen);
    FilterImgByMappingTable_BGRA(image, curves);
    blendChannels(image, merge, [=](int value, int layer) { return mix(multiply(value, layer), value, spared); });
    return kAmeOk;
}

int DoMergeGreenVintage(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    return vintage(image, merge, inst, channelCurves("g_TuneMap_GreenVintage"), 90);
}

int DoMergeBlueVintage(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    return vintage(image, merge, inst,
                   {curveThrough({{0, 52}, {64, 88}, {128, 134}, {192, 186}, {255, 238}}),
                    curveThrough({{0, 12}, {64, 50}, {128, 106}, {192, 172}, {255, 246}}),
                    curveThrough({{0, 0}, {64, 32}, {128, 86}, {192, 158}, {255, 246}})},
                   0);
}

int DoMergeLightLeak(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST&) {
    forEachPixelPair(image, merge, [](Pixel& p, Pixel leak) {
        p.apply([&](int value, int light) { return mix(value, screen(value, light), leak.a); }, leak);
    });
    return kAmeOk;
}

}  // namespace

void effects::addPaperLooks(DispatchTables& tables) {
    auto& map = tables.mergeFunMap;
    map.add(2204, DoMergeSketch_Canvas);
    map.add(2205, DoMergeSketch_Classic);
    map.add(2206, DoMergeLomo);
    map.add(2217, DoMergeNightView);
    map.add(2218, DoMergeGreenVintage);
    map.add(2219, DoMergeBlueVintage);
    map.add(2223, DoMergeLightLeak);
}
