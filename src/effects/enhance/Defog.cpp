#include "effects/enhance/Defog.h"

#include "effects/core/Instance.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Histogram.h"
#include "effects/pixels/Operations.h"

using namespace effects;

namespace {

/// Each byte of `to` becomes the least of `from` over `radius` places before it and radius - 1 after it, along
/// (stepX, stepY). The last place of a line is never among them.
void leastAlong(Bytes from, Bytes to, int radius, int stepX, int stepY) {
    forEachRow(to, [=](int y) {
        std::uint8_t* row = to.row(y);
        std::fill_n(row, to.width, 255);
        for (int k = -radius; k < radius; ++k) {
            const int dx = k * stepX;
            const int sourceY = y + k * stepY;
            if (sourceY < 0 || sourceY >= from.height - stepY)
                continue;
            const std::uint8_t* source = from.row(sourceY);
            const int end = std::min(to.width, to.width - stepX - dx);
            for (int x = std::max(-dx, 0); x < end; ++x)
                row[x] = std::min(row[x], source[x + dx]);
        }
    });
}

/// The darkest channel near each pixel, in `buffer`. Empty without memory.
Bytes GetDarkChannelPrior(Pixels image, int radius, AME_BUFFER& buffer) {
    const Bytes both = scratchPlane<std::uint8_t>(buffer, image.width, 2 * image.height);
    if (!both)
        return {};
    const Bytes dark = both.part(0, 0, image.width, image.height);
    extractPlane(image, dark, [](const Pixel& p) { return p.min(); });
    if (radius > 0) {
        const Bytes scratch = both.part(0, image.height, image.width, both.height);
        leastAlong(dark, scratch, radius, 1, 0);
        leastAlong(scratch, dark, radius, 0, 1);
    }
    return dark;
}

/// The first of the brightest pixels among the haziest thousandth. A nearly black picture has none.
std::optional<Pixel> EstimateAtmospheric(Pixels image, Bytes dark) {
    const int level = histogramOf(dark, std::identity{}).reachedFromTop(areaOf(image) / 1000);
    if (level == 0)
        return std::nullopt;
    const auto hazyLuma = [=](int x, int y) { return grey10(unpack(image.at(x, y))) * (dark.at(x, y) >= level); };
    std::vector<int> brightestOfRow(image.height);
    forEachRow(image, [=, &brightestOfRow](int y) {
        int brightest = 0;
        for (int x = 0; x < image.width; ++x)
            brightest = std::max(brightest, hazyLuma(x, y));
        brightestOfRow[y] = brightest;
    });
    const auto brightest = std::ranges::max_element(brightestOfRow);
    if (*brightest == 0)
        return std::nullopt;
    const int y = static_cast<int>(brightest - brightestOfRow.begin());
    int x = 0;
    while (hazyLuma(x, y) != *brightest)
        ++x;
    return unpack(image.at(x, y));
}

/// Calls clear(the strongest channel of the haze) when the picture has a haze.
template <class Clear>
int withHaze(Pixels image, int radius, Clear clear) {
    AME_BUFFER buffer;
    const Bytes dark = GetDarkChannelPrior(image, radius, buffer);
    if (!dark)
        return kAmeNoWorkBuffer;
    if (const auto haze = EstimateAtmospheric(image, dark))
        clear(haze->max());
    return kAmeOk;
}

}  // namespace

int CeDefogging(Pixels image) {
    constexpr int kClearShadows = 13;
    constexpr int kGreyTolerance = 7;
    constexpr int kThickestFog = 80;

    const Histogram lumas = histogramOf(image, [](const Pixel& p) { return grey10(p); });
    const int shadows = lumas.reachedFromBottom(areaOf(image) * 8 / 100);
    if (shadows < kClearShadows)
        return kAmeOk;
    const auto isGreyShadow = [=](const Pixel& p) { return p.max() < shadows && p.max() - p.min() < kGreyTolerance; };
    if (histogramOf(image, isGreyShadow).counts[1] < shadows / 4)
        return kAmeOk;

    const auto commonest = std::max_element(lumas.counts.begin(), lumas.counts.begin() + shadows);
    const int fog = std::min(kThickestFog, static_cast<int>(commonest - lumas.counts.begin()));
    const float transmission = 1 - static_cast<float>(fog) / 255;
    FilterImgByMappingTable_BGRA(
        image, makeCurve([=](int v) { return clampByte(toInt(static_cast<float>(v - fog) / transmission)); }));
    return kAmeOk;
}

int CeDefogging2(Pixels image) {
    return withHaze(image, 0, [=](int light) {
        forEachPixel(image, [=](Pixel& p) {
            const int haze = p.min() - p.min() / 4;
            p.apply([=](int v) { return clampByte(quotient(light * (v - haze), std::max(1, light - haze))); });
        });
    });
}

int CeDefogging3(Pixels image) {
    constexpr double kTransmission = 0.75;
    return withHaze(image, 5, [=](int light) {
        FilterImgByMappingTable_BGRA(
            image, makeCurve([=](int v) { return clampByte(toInt(light + (v - light) / kTransmission)); }));
    });
}
