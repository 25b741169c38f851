// Looks that give a single exposure the appearance of a high dynamic range.

#include "effects/curves/Curves.h"
#include "effects/enhance/Blurs.h"
#include "effects/enhance/Equalize.h"
#include "effects/enhance/Looks.h"
#include "effects/enhance/StudioLuma.h"
#include "effects/hdr/AverageLight.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Gaussian.h"
#include "effects/pixels/Histogram.h"

#include <span>

using namespace effects;

namespace {

constexpr int kCloudRadius = 5;

constexpr int linearLight(int base, int layer) {
    return clampByte(base + 2 * layer - (layer >= 128 ? 256 : 255));
}

int mapLuma(Pixels image, const Curve& tones) {
    forEachPixel(image, [&tones](Pixel& p) { setStudioLuma(p, tones[studioLuma(p)]); });
    return kAmeOk;
}

/// 0 is studio black and 1 studio white.
int studioLevel(double share) {
    return limit_min_max(toInt(share * kStudioRange + kStudioBlack), kStudioBlack, kStudioWhite);
}

int CeHDRSoft(Pixels image) {
    const Histogram lumas = histogramOf(image, studioLuma);
    const int darkest = lumas.lowest();
    const auto mean = static_cast<float>(lumas.levelSum() / areaOf(image));
    const auto lifted = [=](int luma) { return std::pow(static_cast<float>(luma - darkest) / mean, 0.8F); };
    const float top = lifted(lumas.highest());
    return mapLuma(image, makeCurve([=](int luma) { return studioLevel(lifted(luma) / top); }));
}

int HdrEasy(Pixels image) {
    const auto logOf = [](int luma) { return static_cast<float>(std::log(luma - (kStudioBlack - 1))); };
    const float top = logOf(histogramOf(image, studioLuma).highest());
    return mapLuma(image,
                   makeCurve([=](int luma) { return toInt(logOf(luma) / top * kStudioRange + kStudioBlack) & 0xFF; }));
}

int CeHDRAlogMap(Pixels image) {
    const int brightest = histogramOf(image, studioLuma).highest();
    const float scale = 0.1F / static_cast<float>(std::log10(brightest + 1));
    return mapLuma(image, makeCurve([=](int luma) {
                       const double base = luma < brightest ? 2 : 10;
                       return studioLevel(scale * static_cast<float>(std::log(luma + 1) / std::log(base)));
                   }));
}

/// Summed in reading order, since the rounding of a float sum depends on it.
float geometricMeanLuma(Pixels image) {
    std::array<float, 256> logs;
    for (int luma = 0; luma < 256; ++luma)
        logs[luma] = static_cast<float>(std::log(luma + 0.0001));
    float sum = 0;
    for (int y = 0; y < image.height; ++y) {
        for (const Word word : std::span(image.row(y), image.width))
            sum += logs[grey10(unpack(word))];
    }
    return std::exp(sum / static_cast<float>(areaOf(image)));
}

int CeHDRAlogMap2(Pixels image) {
    constexpr double kLogFive = 1.6094379124341003;
    const int brightest = histogramOf(image, [](const Pixel& p) { return grey10(p); }).highest();
    if (brightest == 0)
        return kAmeOk;  // A range of nothing would turn black into white.
    const double mean = geometricMeanLuma(image);
    const double range = std::log10(brightest / mean + 1);
    return mapLuma(image, makeCurve([=](int luma) {
                       const double exposure = luma / mean;
                       const double compressed = std::log(exposure + 1) / kLogFive / range;
                       const double shadow = std::exp(-std::log(exposure) / kLogFive);
                       return clampByte(toInt(255 * std::pow(compressed / (shadow + 1), 1 / 1.2F)));
                   }));
}

int CeHDRCloud(Pixels image) {
    return HistEqualLHE(image, kCloudRadius);
}

int CeHDRCloud2(Pixels image) {
    return HistEqualLHE(image, kCloudRadius, LocalRange::Full);
}

int CeHDRClahe(Pixels image) {
    return ClaheYchannel(image) == kAmeOk ? kAmeOk : CeHDRSoft(image);
}

int HdrCLAHEWood(Pixels image) {
    return blendWithOriginal(image, CeHDRClahe, [](int equalized, int original) {
        return original >= 128 ? std::max(equalized, 2 * original - 256) : std::min(equalized, 2 * original);
    });
}

int HdrCLAHEColor(Pixels image) {
    return blendWithOriginal(image, CeHDRClahe, [](int equalized, int original) {
        return equalized >= 128 ? 255 - 2 * (255 - equalized) * (255 - original) / 255 : 2 * equalized * original / 255;
    });
}

/// Each channel becomes blend(its high pass, itself).
template <class Blend>
int blendHighPass(Pixels image, int radius, Blend blend) {
    return blendWithOriginal(
        image, [radius](Pixels picture) { return HighPassByGauss(picture, radius); }, blend);
}

int HdrArtBorder(Pixels image) {
    const int radius = blurRadiusFor(std::min(image.width, image.height) / 5);
    return blendHighPass(image, radius, [](int detail, int original) {
        return linearLight(original, dodged(detail, 255 - std::max(0, detail - 128)));
    });
}

int HdrArtBorder2(Pixels image) {
    return blendHighPass(image, 10, [](int detail, int original) { return vividLight(original, detail); });
}

int HdrArtBorder3(Pixels image) {
    const Curve flattened = makeCurve([](int v) {
        constexpr float kQuarterTurn = 3.1415925F * 0.5F;
        const float along = static_cast<float>(v % 128) / 128;
        return toInt(v < 128 ? 128 * std::sin(along * kQuarterTurn)
                             : (std::sin(-(1 - along) * kQuarterTurn) + 1) * 127 + 128);
    });
    return blendHighPass(image, 15,
                         [&flattened](int detail, int original) { return linearLight(flattened[original], detail); });
}

/// Shadows take the doubled value and highlights the squared one.
int HdrOverlap(Pixels image) {
    forEachPixel(image, [](Pixel& p) {
        const int luma = studioLuma(p);
        p.apply([=](int value) { return mix(clampByte(2 * value), value * value / 255, luma); });
    });
    return kAmeOk;
}

constexpr ImageFunction DoFilterHdrCloud = filterOf<CeHDRCloud>;
constexpr ImageFunction DoFilterHdrCloud2 = filterOf<CeHDRCloud2>;
constexpr ImageFunction DoFilterHdrClahe = filterOf<CeHDRClahe>;
constexpr ImageFunction DoFilterHdrArtBorder = filterOf<HdrArtBorder>;
constexpr ImageFunction DoFilterHdrArtBorder2 = filterOf<HdrArtBorder2>;
constexpr ImageFunction DoFilterHdrClaheWood = filterOf<HdrCLAHEWood>;
constexpr ImageFunction DoFilterHdrClaheColor = filterOf<HdrCLAHEColor>;
constexpr ImageFunction DoFilterHdrArtBorder3 = filterOf<HdrArtBorder3>;
constexpr ImageFunction DoFilterHdrAverageLight = filterOf<HdrAverageLight>;
constexpr ImageFunction DoFilterHdrOverlap = filterOf<HdrOverlap>;
constexpr ImageFunction DoFilterHdrEasy = filterOf<HdrEasy>;
constexpr ImageFunction DoFilterHdrAlogMap = filterOf<CeHDRAlogMap>;
constexpr ImageFunction DoFilterHdrAlogMap2 = filterOf<CeHDRAlogMap2>;
constexpr ImageFunction DoFilterHdrSoft = filterOf<CeHDRSoft>;

}  // namespace

void effects::addHdrLooks(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(88, DoFilterHdrCloud);
    map.add(89, DoFilterHdrCloud2);
    map.add(90, DoFilterHdrClahe);
    map.add(91, DoFilterHdrArtBorder);
    map.add(92, DoFilterHdrArtBorder2);
    map.add(93, DoFilterHdrClaheWood);
    map.add(94, DoFilterHdrClaheColor);
    map.add(113, DoFilterHdrArtBorder3);
    map.add(114, DoFilterHdrAverageLight);
    map.add(115, DoFilterHdrOverlap);
    map.add(116, DoFilterHdrEasy);
    map.add(117, DoFilterHdrAlogMap);
    map.add(118, DoFilterHdrAlogMap2);
    map.add(119, DoFilterHdrSoft);
}
