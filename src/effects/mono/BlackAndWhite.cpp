// The black-and-white looks and the halftones.

#include "effects/core/Random.h"
#include "effects/enhance/Adjustments.h"
#include "effects/enhance/Blurs.h"
#include "effects/enhance/Looks.h"
#include "effects/pixels/Operations.h"

#include <cstdlib>

using namespace effects;

namespace {

constexpr int kMildContrast = 5;

/// The 8 x 8 ordered-dither threshold, 0-63: the bits of the place, interleaved and reversed.
constexpr int ditherThreshold(int x, int y) {
    const auto pair = [=](int bit) { return (((x ^ y) >> bit & 1) << 1) | (x >> bit & 1); };
    return pair(0) << 4 | pair(1) << 2 | pair(2);
}

int agedWithCast(Pixels image, Pixel cast) {
    ImageAllTogray(image);
    EnImageContrastSin(image, kMildContrast);
    forEachPixel(image, [cast](Pixel& p) { p.apply([](int grey, int lift) { return clampByte(grey + lift); }, cast); });
    return kAmeOk;
}

int BwGrayScale(Pixels image) {
    ImageAllTogray(image);
    return kAmeOk;
}

int BwLikeNew(Pixels image) {
    ImageAllTogray(image);
    return ImageAdjustAuto(image, 8);
}

int BwOldCyan(Pixels image) {
    return agedWithCast(image, {.b = 8, .g = 10});
}

int BwOldYellow(Pixels image) {
    return agedWithCast(image, {.g = 35, .r = 41});
}

int BwVignette(Pixels image) {
    ImageAllTogray(image);
    const int status = ImageVignetteBGRA(image);
    if (status == kAmeOk)
        EnImageContrastSin(image, kMildContrast);
    return status;
}

int BwOldWhite(Pixels image) {
    ImageAllTogray(image);
    ImageAdjustAuto(image, 10);
    return ImageGammaCorrect(image, 0.42F);
}

int BwOldNoise(Pixels image) {
    if (const int status = BwVignette(image); status != kAmeOk)
        return status;
    forEachPixel(image, [seed = std::rand()](Pixel& p, int x, int y) {
        p.setGrey(mix(p.b, static_cast<int>(randomAt(seed, x, y) & 0xFF), 71));
    });
    return ImageMeanBlurAdd(image, 1);
}

int BwOrdinary(Pixels image) {
    ImageAllTogray(image);
    EnImageContrastSin(image, 12);
    return kAmeOk;
}

int BwHalfTone(Pixels image) {
    forEachPixel(image, [](Pixel& p, int x, int y) { p.setGrey(grey10(p) >> 2 >= ditherThreshold(x, y) ? 255 : 0); });
    return kAmeOk;
}

int BwColorHalfTone(Pixels image) {
    forEachPixel(image, [](Pixel& p, int x, int y) {
        p.apply([=](int value) { return value >> 2 > ditherThreshold(x, y) ? 255 : 0; });
    });
    return kAmeOk;
}

constexpr ImageFunction DoFilterBwLikeNew = filterOf<BwLikeNew>;
constexpr ImageFunction DoFilterBwGrayScale = filterOf<BwGrayScale>;
constexpr ImageFunction DoFilterBwOldCyan = filterOf<BwOldCyan>;
constexpr ImageFunction DoFilterBwVignette = filterOf<BwVignette>;
constexpr ImageFunction DoFilterBwOldWhite = filterOf<BwOldWhite>;
constexpr ImageFunction DoFilterBwOldYellow = filterOf<BwOldYellow>;
constexpr ImageFunction DoFilterBwOldNoise = filterOf<BwOldNoise>;
constexpr ImageFunction DoFilterBwOrdinary = filterOf<BwOrdinary>;
constexpr ImageFunction DoFilterHalfToneBW = filterOf<BwHalfTone>;
constexpr ImageFunction DoFilterHalfToneColor = filterOf<BwColorHalfTone>;

}  // namespace

void effects::addBlackAndWhite(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(95, DoFilterBwLikeNew);
    map.add(96, DoFilterBwGrayScale);
    map.add(97, DoFilterBwOldCyan);
    map.add(98, DoFilterBwVignette);
    map.add(99, DoFilterBwOldWhite);
    map.add(100, DoFilterBwOldYellow);
    map.add(101, DoFilterBwOldNoise);
    map.add(102, DoFilterBwOrdinary);
    map.add(124, DoFilterHalfToneBW);
    map.add(125, DoFilterHalfToneColor);
}
