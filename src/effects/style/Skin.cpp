// Looks that lighten and smooth skin. The selective ones work on ink, 255 less a channel, and change it by how much
// of a primary colour, of a secondary colour and of neutral grey the pixel holds.

#include "effects/core/Families.h"
#include "effects/curves/Curves.h"
#include "effects/pixels/Gaussian.h"
#include "effects/pixels/Loops.h"
#include "effects/style/SoftFocus.h"

using namespace effects;

namespace {

struct Inks {
    Pixel ink;
    int primary;
    int secondary;
    int neutral;

    explicit Inks(const Pixel& p)
        : ink{255 - p.b, 255 - p.g, 255 - p.r}, primary(p.max() - p.mid()), secondary(p.mid() - p.min()),
          neutral(255 - std::abs(p.max() - 128) - std::abs(p.min() - 128)) {}

    Pixel times(int amount) const { return {amount * ink.b, amount * ink.g, amount * ink.r}; }

    /// Gives `p` the colour that is left when the two amounts, and a quarter of the neutral ink, are taken away.
    void remove(Pixel& p, const Pixel& ofPrimary, const Pixel& ofSecondary) const {
        p.apply([this](int, int all, int a, int b) { return 255 - clampByte(all - ((neutral * all) >> 10) - a - b); },
                ink, ofPrimary, ofSecondary);
    }
};

/// Channel by channel and without a branch, so that the loop around it is vectorised.
Pixel either(bool first, Pixel a, const Pixel& b) {
    a.apply([first](int ofA, int ofB) { return first ? ofA : ofB; }, b);
    return a;
}

int DoFilterWhiteSkinOrdinary(AME_IMAGE& image, AME_INST&) {
    forEachPixel(image, [](Pixel& p) {
        const Inks inks(p);
        const Pixel one = inks.times(inks.primary);
        const Pixel two = inks.times(inks.secondary);
        const Pixel reds{one.b / 400, one.g / 400, one.r >> 8};
        const Pixel greens{-(one.b >> 8), one.g >> 8, one.r >> 8};
        inks.remove(p, either(p.max() == p.r, reds, either(p.max() == p.g, greens, {})),
                    either(p.min() == p.b || p.min() == p.r, {two.b >> 8, two.g >> 8, two.r >> 8}, {.g = two.g >> 8}));
    });
    return kAmeOk;
}

int DoFilterBeautifyImg(AME_IMAGE& image, AME_INST&) {
    forEachPixel(image, [](Pixel& p) {
        const int light = grey8(p);
        p.apply([=](int value) { return screen(value, light); });

        const Inks inks(p);
        const Pixel one = inks.times(inks.primary);
        const Pixel two = inks.times(inks.secondary);
        const Pixel reds{one.b >> 10, one.g >> 9, one.r >> 8};
        const Pixel blues{one.b >> 10, one.g >> 10, 3 * one.r / 5 >> 8};
        const Pixel greens{one.b >> 8, one.g / 10 >> 8, one.r / 5 >> 6};
        const Pixel yellows{-(two.b / 100 >> 5), -(two.g / 100 >> 5), 3 * two.r >> 10};
        const Pixel magentas{two.b >> 8, two.g >> 8, two.r >> 8};
        inks.remove(p, either(p.max() == p.r, reds, either(p.max() == p.b, blues, greens)),
                    either(p.min() == p.b, yellows, either(p.min() == p.g, magentas, {})));

        p.apply([=](int value, int weight) { return overlay(value, 255 - ((weight * (255 - light)) >> 8)); },
                Pixel{200, 194, 160});
    });
    return kAmeOk;
}

/// Screens each pixel with its own luminance, by amount / 256.
int whiten(Pixels image, int amount) {
    forEachPixel(image, [amount](Pixel& p) {
        const int light = grey8(p);
        p.apply([=](int value) { return mix(value, screen(value, light), amount); });
    });
    return kAmeOk;
}

int DoFilterWhiteSkinDeepOPT(AME_IMAGE& image, AME_INST&) {
    return whiten(image, 191);
}

int DoFilterWhiteSkinNaturalOPT(AME_IMAGE& image, AME_INST&) {
    return whiten(image, 112);
}

int DoFilterFuzzyImg(AME_IMAGE& image, AME_INST& inst) {
    const Pixels sharp = softenKeepingCopy(image, inst);
    if (!sharp)
        return kAmeNoMemory;
    const Curve& glow = curve("g_FuncMap_Fuzzy");
    blendChannels(image, sharp, [&glow](int soft, int original) { return glow[overlay(glow[soft], original)]; });
    return kAmeOk;
}

/// Blemishes are darker in green than the skin around them, and are brightened the most.
int DoFilterBetterSkin(AME_IMAGE& image, AME_INST& inst) {
    static const Curve brighter = curveThrough({{0, 0},
                                                {16, 34},
                                                {32, 67},
                                                {64, 128},
                                                {96, 175},
                                                {128, 209},
                                                {160, 231},
                                                {192, 244},
                                                {224, 251},
                                                {251, 255},
                                                {255, 255}});
    const Pixels scratch = workPlane<Word>(inst, kDirtyTable);
    const Pixels around(GetInstImg(inst, image.aSizeImage), image.aWidth, image.aHeight);
    if (!scratch || !around)
        return kAmeNoMemory;
    GuassianBlurSeperately_2D_GChannel(around, scratch, image, GenerateGuassianKernel_1D(12, 10));
    forEachPixelPair(image, around, [](Pixel& p, Pixel mean) {
        const int detail = p.g - mean.g + 128;
        const int amount = detail == clampByte(detail) ? 255 - detail : 0;
        p.apply([=](int value) { return mix(value, brighter[value], amount); });
    });
    return kAmeOk;
}

}  // namespace

void effects::addSkinLooks(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(103, DoFilterWhiteSkinOrdinary);
    map.add(104, DoFilterBeautifyImg);
    map.add(105, DoFilterWhiteSkinDeepOPT);
    map.add(106, DoFilterWhiteSkinNaturalOPT);
    map.add(107, DoFilterFuzzyImg);
    map.add(108, DoFilterBetterSkin);
}
