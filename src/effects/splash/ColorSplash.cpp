#include "effects/splash/ColorSplash.h"

#include "effects/core/Families.h"
#include "effects/pixels/ColorSpaces.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Operations.h"

using namespace effects;

namespace {

constexpr int kFeather = 20;
constexpr int kWhole = 65536;

constexpr std::array<int, kFeather> g_ola_coeff{403,   1603,  3571,  6258,  9597,  13507, 17891, 22642, 27641, 32767,
                                                37894, 42893, 47644, 52028, 55938, 59277, 61964, 63932, 65132, 65536};

/// How much a hue belongs to the core, of kWhole.
int coreWeight(int hue, HueRange core) {
    if (core.high + kFeather > 360)
        core = {core.low - 360, core.high - 360};
    const bool wraps = core.low < kFeather && hue > 360 + core.low - kFeather;
    const int unwrapped = wraps ? hue - 360 : hue;
    const int distance = std::max(core.low - unwrapped, unwrapped - core.high);
    if (distance <= 0)
        return kWhole;
    if (distance >= kFeather)
        return 0;
    // A feather on the far side of 0 degrees reads the ramp from its other end.
    const bool mirrored = unwrapped < core.low ? wraps : core.high < 0 && hue < kFeather;
    return mirrored ? g_ola_coeff[kFeather - distance] : kWhole - g_ola_coeff[distance];
}

enum class Core { KeepsColor, LosesColor };

void splash(Pixels image, HueRange range, Core core) {
    std::array<int, 361> colorWeights;
    for (int hue = 0; hue < std::ssize(colorWeights); ++hue)
        colorWeights[hue] = core == Core::KeepsColor ? coreWeight(hue, range) : kWhole - coreWeight(hue, range);
    forEachPixel(image, [&colorWeights](Pixel& p) {
        const int weight = colorWeights[HueFromRGB(p.r, p.g, p.b)];
        const int grey = grey10(p);
        p.apply([=](int value) { return grey + (((value - grey) * weight) >> 16); });
    });
}

int DoMergeFocusColor(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst) {
    const auto* focus = inst.extra<AME_FOCUS_INFO>();
    if (!focus)
        return kAmeFailed;
    return PCFocusColor(image, merge, percentOf(image.aWidth, focus->aFocusPos.aX),
                        percentOf(image.aHeight, focus->aFocusPos.aY));
}

}  // namespace

int PCKeepColor(AME_IMAGE& image, tag_ACOLOR color) {
    if (color.colorID >= kAmeGrey)
        ImageAllTogray(image);
    else
        splash(image, g_KeepColor_Region[color.colorID], Core::KeepsColor);
    return kAmeOk;
}

int PCRemoveColor(AME_IMAGE& image, tag_ACOLOR color) {
    if (color.colorID < kAmeGrey) {
        const int hue = HueFromRGB(color.r, color.g, color.b);
        const int half = g_remove_region_len_half[color.colorID];
        splash(image, {hue - half, hue + half}, Core::LosesColor);
    }
    return kAmeOk;
}

int PCFocusColor(AME_IMAGE& image, const AME_IMAGE& mask, int cx, int cy) {
    const Pixels all = image;
    const int reachX = (mask.aWidth >> 1) - 1;
    const int reachY = (mask.aHeight >> 1) - 1;
    const int left = std::max(0, cx - reachX);
    const int top = std::max(0, cy - reachY);
    const Pixels inside = all.part(left, top, cx + reachX + 1, cy + reachY + 1);
    const int right = left + inside.width;
    const int bottom = top + inside.height;

    for (const Pixels& outside : {all.part(0, 0, all.width, top), all.part(0, bottom, all.width, all.height),
                                  all.part(0, top, left, bottom), all.part(right, top, all.width, bottom)})
        ImageAllTogray(outside);
    forEachPixel(
        inside, [weights = Pixels(mask), column = reachX + left - cx, row = reachY + cy - top](Pixel& p, int x, int y) {
            const int weight = unpack(weights.at(column + x, row - y)).b;
            const int grey = grey10(p);
            p.apply([=](int value) { return mix(grey, value, weight); });
        });
    return kAmeOk;
}

void effects::addColorSplash(DispatchTables& tables) {
    tables.mergeFunMap.add(kFocusColorId, DoMergeFocusColor);
}
