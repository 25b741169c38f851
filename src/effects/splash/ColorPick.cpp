#include "effects/splash/ColorPick.h"

#include "effects/pixels/ColorSpaces.h"
#include "effects/pixels/Plane.h"

using namespace effects;

namespace {

/// Where each bin ends: the seven classes, the upper part of red, and grey.
constexpr std::array g_HueIntervalInfo{22, 48, 76, 156, 200, 270, 330, 360, 1024};
constexpr int kUpperRedBin = 7;
constexpr int kGreyBin = 8;

using Bins = std::array<int, g_HueIntervalInfo.size()>;

int hueOf(const Pixel& p) {
    return HueFromRGB_Select(p.r, p.g, p.b);
}

void DropPixelRGBOYCP(const Pixel& p, Bins& bins) {
    ++bins[std::ranges::upper_bound(g_HueIntervalInfo, hueOf(p)) - g_HueIntervalInfo.begin()];
}

AmeHueClass commonestClass(Pixels window) {
    Bins bins{};
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x)
            DropPixelRGBOYCP(unpack(window.at(x, y)), bins);
    bins[kAmeRed] += bins[kUpperRedBin];
    const auto best = std::max_element(bins.begin(), bins.begin() + kUpperRedBin);
    return bins[kGreyBin] >= *best ? kAmeGrey : static_cast<AmeHueClass>(best - bins.begin());
}

/// Unlike the bins, a class includes both of its ends.
bool belongsTo(int hue, AmeHueClass hueClass) {
    const auto within = [hue](int bin) {
        return hue >= (bin ? g_HueIntervalInfo[bin - 1] : 0) && hue <= g_HueIntervalInfo[bin];
    };
    if (hueClass == kAmeGrey)
        return hue == kNoHue;
    return within(hueClass) || (hueClass == kAmeRed && within(kUpperRedBin));
}

}  // namespace

void GetColorSelected(tag_ACOLOR& out, const AME_IMAGE& image, int x, int y, int half) {
    x = limit_min_max(x, -half, image.aWidth + half);
    y = limit_min_max(y, -half, image.aHeight + half);
    const Pixels window = Pixels(image).part(x - half, y - half, x + half, y + half);
    const AmeHueClass hueClass = commonestClass(window);
    out.colorID = hueClass;
    for (int row = 0; row < window.height; ++row) {
        for (int column = 0; column < window.width; ++column) {
            if (const Pixel p = unpack(window.at(column, row)); belongsTo(hueOf(p), hueClass)) {
                out = {static_cast<std::uint8_t>(p.b), static_cast<std::uint8_t>(p.g), static_cast<std::uint8_t>(p.r),
                       hueClass};
                return;
            }
        }
    }
}

void getColorSelectedFromSource(tag_ACOLOR& out, const std::uint8_t* pixels, int half, int rowBytes, int width,
                                int height, int x, int y) {
    // The record has no read-only form; the pick does not write.
    const AME_IMAGE frame{
        .aWidth = width, .aHeight = height, .aLineBytes = rowBytes, .aImage = const_cast<std::uint8_t*>(pixels)};
    out = {};
    GetColorSelected(out, frame, x, y, half);
}
