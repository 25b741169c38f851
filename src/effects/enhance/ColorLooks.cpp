// The one-tap improvements and the colour presets.

#include "effects/enhance/Adjustments.h"
#include "effects/enhance/Blurs.h"
#include "effects/enhance/Deblur.h"
#include "effects/enhance/Defog.h"
#include "effects/enhance/Looks.h"
#include "effects/pixels/ColorSpaces.h"
#include "effects/pixels/Histogram.h"
#include "effects/pixels/Operations.h"

#include <cmath>

using namespace effects;

namespace {

constexpr int kTunableEnhanceId = 132;

/// Rises from 0 at `start` to `top` at `end`, steeply at first when `power` is above 1.
Curve easeOutCurve(int start, int end, float top, float power) {
    return makeCurve([=](int v) {
        const float along = static_cast<float>(limit_min_max(v, start, end) - start) / static_cast<float>(end - start);
        return toInt(top * (1 - std::pow(1 - along, power)));
    });
}

/// Calls change(Hsv&, y) for every pixel.
template <class Change>
int changeInHsv(Pixels image, Change change) {
    forEachPixel(image, [change](Pixel& p, int, int y) {
        Hsv hsv = Rgb2Hsv_FLOAT(p);
        change(hsv, y);
        p = Hsv2Rgb_FLOAT(hsv);
    });
    return kAmeOk;
}

int enhanceInHsv(Pixels image, float saturation, const Curve& values) {
    return changeInHsv(image, [saturation, &values](Hsv& hsv, int) {
        hsv.saturation = std::min(1.0F, saturation * hsv.saturation);
        hsv.value = values[hsv.value];
    });
}

/// The smaller `softness` is, the brighter the picture gets.
int CeEnhanceAllInHsv(Pixels image, float softness) {
    return enhanceInHsv(image, 1.28F, easeOutCurve(22, 255, 255, 1 / std::max(softness, 0.1F)));
}

int CeColorEnhanceAuto(Pixels image, std::optional<int> level) {
    return CeEnhanceAllInHsv(image, level ? 2 - static_cast<float>(*level) / 50 : 0.618F);
}

/// The brightest `percent` of the pixels reach full value.
int EnhanceImageByLevelAndSatAllInHsv(Pixels image, float gamma, float saturation, float percent) {
    const int white = histogramOf(image, [](const Pixel& p) {
                          return p.max();
                      }).reachedFromTop(toInt(static_cast<float>(areaOf(image)) * percent / 100));
    return enhanceInHsv(image, saturation, makeCurve([=](int v) {
                            if (v == 0 || v > white)
                                return v == 0 ? 0 : 255;
                            return toInt(255 * std::pow(static_cast<float>(v) / static_cast<float>(white), gamma));
                        }));
}

enum class EnhanceLevel { Light, Heavy };

template <EnhanceLevel level>
int CeColorEnhanceWithLevel(Pixels image) {
    return level == EnhanceLevel::Light ? EnhanceImageByLevelAndSatAllInHsv(image, 1.1F, 1.2F, 3)
                                        : EnhanceImageByLevelAndSatAllInHsv(image, 1.25F, 1.5F, 5);
}

int CeSimpleElegant(Pixels image) {
    DeImageSaturation(image, 0.48F);
    return kAmeOk;
}

int CeRichColor(Pixels image) {
    EnImageSaturation(image, 0.8F);
    return kAmeOk;
}

int CeBrightColor(Pixels image) {
    BrightenImageLinear(image, 30);
    EnImageContrastSin(image, 30);
    EnImageSaturation(image, 0.4F);
    return kAmeOk;
}

int CeHazyMoonLight(Pixels image) {
    if (const int status = ImageMeanBlurStandard(image, 3); status != kAmeOk)
        return status;
    FilterImgByMappingTable_BGRA(
        image, makeCurve([](int v) { return v < 128 ? 2 * v * v / 255 : 255 - 2 * (255 - v) * (255 - v) / 255; }));
    return kAmeOk;
}

int CeTransparentBright(Pixels image) {
    FilterImgByMappingTable_BGRA(image, easeOutCurve(32, 255, 230, 2.5F));
    return kAmeOk;
}

int CeRainbowColor(Pixels image) {
    return changeInHsv(image, [height = image.height](Hsv& hsv, int y) { hsv.hue = 360 * y / height; });
}

int CeRainbowColor2(Pixels image) {
    return changeInHsv(image, [height = image.height](Hsv& hsv, int y) {
        hsv.hue = 60 * (height - y) / height + 30;
        hsv.saturation = 1;
    });
}

/// The green-red axis stands in for the blue-yellow one too, which turns foliage cyan and keeps skin warm.
int CeAiBaoColor(Pixels image) {
    const Curve lightness = easeOutCurve(9, 100, 100, 1.36F);
    forEachPixel(image, [&lightness](Pixel& p) {
        const Lab lab = Rgb2Lab_INT(p);
        p = Lab2Rgb_INT({lightness[lab.L], lab.a, lab.a}, p.a);
    });
    return kAmeOk;
}

int CeColdBeauty(Pixels image) {
    return blendWithOriginal(image, CeAiBaoColor, [](int cold, int original) { return (cold + original) >> 1; });
}

/// Takes the brightest twentieth of the picture to be white.
int CeWhiteBalanceAuto2(Pixels image) {
    constexpr float kLargestGain = 2;
    const int highlights =
        histogramOf(image, [](const Pixel& p) { return grey10(p); }).reachedFromTop(areaOf(image) * 5 / 100);

    std::vector<Pixel> rowSums(image.height);
    forEachRow(image, [=, &rowSums](int y) {
        Pixel sum;
        for (int x = 0; x < image.width; ++x) {
            const Pixel p = unpack(image.at(x, y));
            const int counts = grey10(p) >= highlights;
            sum.apply([=](int total, int value) { return total + counts * value; }, p);
        }
        rowSums[y] = sum;
    });
    std::int64_t blue = 0, green = 0, red = 0;
    for (const Pixel& sum : rowSums) {
        blue += sum.b;
        green += sum.g;
        red += sum.r;
    }

    const auto strongest = static_cast<float>(std::max({blue, green, red}));
    const auto gainCurve = [=](std::int64_t sum) {
        const float gain = sum ? std::min(strongest / static_cast<float>(sum), kLargestGain) : kLargestGain;
        return makeCurve([=](int v) { return clampByte(toInt(gain * static_cast<float>(v))); });
    };
    FilterImgByMappingTable_BGRA(image, {gainCurve(blue), gainCurve(green), gainCurve(red)});
    return kAmeOk;
}

int CeDeNoise(Pixels image) {
    return GaussBlurBGRA(image, 2);
}

int DoFilterEnhanceAuto(AME_IMAGE& image, AME_INST& inst) {
    return CeColorEnhanceAuto(image, inst.aEffectID == kTunableEnhanceId ? std::optional(inst.aScalar) : std::nullopt);
}

constexpr ImageFunction DoFilterSimpleElegent = filterOf<CeSimpleElegant>;
constexpr ImageFunction DoFilterRichColor = filterOf<CeRichColor>;
constexpr ImageFunction DoFilterRainbowColor = filterOf<CeRainbowColor>;
constexpr ImageFunction DoFilterBrightColor = filterOf<CeBrightColor>;
constexpr ImageFunction DoFilterAibaoColor = filterOf<CeAiBaoColor>;
constexpr ImageFunction DoFilterHazyMoonLight = filterOf<CeHazyMoonLight>;
constexpr ImageFunction DoFilterTransParent = filterOf<CeTransparentBright>;
constexpr ImageFunction DoFilterWhiteBalance = filterOf<CeWhiteBalanceAuto2>;
constexpr ImageFunction DoFilterDenoise = filterOf<CeDeNoise>;
constexpr ImageFunction DoFilterDefogging = filterOf<CeDefogging>;
constexpr ImageFunction DoFilterDeblurring = filterOf<CeDeblurByExtrapolation_BGRA>;
constexpr ImageFunction DoFilterColdBeauty = filterOf<CeColdBeauty>;
constexpr ImageFunction DoFilterDefogging2 = filterOf<CeDefogging2>;
constexpr ImageFunction DoFilterDefogging3 = filterOf<CeDefogging3>;
constexpr ImageFunction DoFilterRainbowColor2 = filterOf<CeRainbowColor2>;
constexpr ImageFunction DoFilterImgEnhanceLightly = filterOf<CeColorEnhanceWithLevel<EnhanceLevel::Light>>;
constexpr ImageFunction DoFilterImgEnhanceHeavily = filterOf<CeColorEnhanceWithLevel<EnhanceLevel::Heavy>>;

}  // namespace

void effects::addColorLooks(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(80, DoFilterSimpleElegent);
    map.add(81, DoFilterEnhanceAuto);
    map.add(82, DoFilterRichColor);
    map.add(83, DoFilterRainbowColor);
    map.add(84, DoFilterBrightColor);
    map.add(85, DoFilterAibaoColor);
    map.add(86, DoFilterHazyMoonLight);
    map.add(87, DoFilterTransParent);
    map.add(109, DoFilterWhiteBalance);
    map.add(110, DoFilterDenoise);
    map.add(111, DoFilterDefogging);
    map.add(112, DoFilterDeblurring);
    map.add(120, DoFilterColdBeauty);
    map.add(121, DoFilterDefogging2);
    map.add(122, DoFilterDefogging3);
    map.add(123, DoFilterRainbowColor2);
    map.add(130, DoFilterImgEnhanceLightly);
    map.add(131, DoFilterImgEnhanceHeavily);
    map.add(kTunableEnhanceId, DoFilterEnhanceAuto);
}
