#include "effects/enhance/Adjustments.h"

#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Histogram.h"
#include "effects/pixels/Operations.h"

using namespace effects;

namespace {

/// Just short of pi / 2, so that a sine never quite reaches 1.
constexpr double kQuarterTurn = 1.5707963;

void scaleSaturation(Pixels image, int amount) {
    forEachPixel(image, [amount](Pixel& p) {
        const int grey = grey10(p);
        p.apply([=](int value) { return clampByte(mix(grey, value, amount)); });
    });
}

double limitedSine(double angle) {
    return std::sin(angle < kQuarterTurn ? std::max(angle, -kQuarterTurn) : kQuarterTurn);
}

}  // namespace

void EnImageSaturation(Pixels image, float factor) {
    scaleSaturation(image, toInt(256 * factor + 256));
}

void DeImageSaturation(Pixels image, float factor) {
    scaleSaturation(image, 256 - toInt(256 * factor));
}

void EnImageContrastSin(Pixels image, int strength) {
    const double slope = 3.1415926 * (1 + 0.005 * clampPercent(strength));
    FilterImgByMappingTable_BGRA(
        image, makeCurve([=](int v) { return toInt(limitedSine(slope * (v - 128) / 256) * 128 + 128); }));
}

void BrightenImageLinear(Pixels image, unsigned blackLevel) {
    if (blackLevel > 255)
        return;
    const int black = static_cast<int>(blackLevel);
    FilterImgByMappingTable_BGRA(image, makeCurve([=](int v) { return black + v * (255 - black) / 255; }));
}

int ImageGammaCorrect(Pixels image, float power) {
    if (power > 5 || power < std::numeric_limits<float>::min())
        return kAmeOutOfRange;
    FilterImgByMappingTable_BGRA(image, makeCurve([=](int v) { return toInt(255 * std::pow(v / 255.0, power)); }));
    return kAmeOk;
}

int ImageVignetteBGRA(Pixels image) {
    const int reach = cornerDistance(image.width, image.height);
    const int length = toInt(0.70000005F * static_cast<float>(reach));
    if (length == 0)
        return kAmeOutOfRange;
    const std::vector<int> falloff = sineFalloff(reach / 2, length, reach);
    forEachPixel(image, [image, weights = falloff.data()](Pixel& p, int x, int y) {
        const int weight = weights[wholeDistance(x - image.width / 2, y - image.height / 2)];
        p.apply([=](int value) { return (weight * value) >> kFalloffBits; });
    });
    EnImageContrastSin(image, 5);
    return kAmeOk;
}

int ImageAdjustAuto(Pixels image, int level, int* low, int* high) {
    if (level != clampPercent(level))
        return kAmeOutOfRange;
    const Histogram lumas = histogramOf(image, [](const Pixel& p) { return grey10(p); });
    const std::int64_t spared = areaOf(image) * level / 200;
    const int black = lumas.reachedFromBottom(spared + 1);
    const int white = lumas.reachedFromTop(spared + 1);
    if (low)
        *low = black;
    if (high)
        *high = white;

    const int middle = (white + black) / 2;
    const int halfRange = (white - black) / 2;
    FilterImgByMappingTable_BGRA(image, makeCurve([=](int v) {
                                     if (halfRange == 0)
                                         return v < middle ? 0 : 255;
                                     return toInt(limitedSine((v - middle) * kQuarterTurn / halfRange) * 127.5 + 127.5);
                                 }));
    return kAmeOk;
}

std::vector<int> effects::sineFalloff(int inner, int length, int reach) {
    constexpr int kFull = 1 << kFalloffBits;
    std::vector<int> weights(reach + 1);
    for (int distance = 0; distance <= reach && distance < inner + length; ++distance) {
        const float rise = static_cast<float>(inner + length - distance) / static_cast<float>(length);
        const double angle = (rise - 0.5F) * 3.1415925F;
        weights[distance] = distance <= inner ? kFull : toInt((std::sin(angle) + 1) * 0.5 * kFull);
    }
    return weights;
}

int effects::cornerDistance(int width, int height) {
    return wholeDistance(width / 2, height / 2);
}
