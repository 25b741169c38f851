// The drawn and painted looks that work on the 3 x 3 window around each pixel.

#include "effects/core/Families.h"
#include "effects/curves/Curves.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Window.h"
#include "effects/warp/Interior.h"

using namespace effects;

namespace {

/// One channel of a 3 x 3 window.
struct Window {
    int nw, n, ne, w, centre, e, sw, s, se;

    int sum() const { return nw + n + ne + w + centre + e + sw + s + se; }
    int largest() const {
        return fold([](int a, int b) { return a > b ? a : b; });
    }
    int smallest() const {
        return fold([](int a, int b) { return a < b ? a : b; });
    }
    /// The strengths of the Sobel responses, each at most 255.
    int slopeAcross() const { return std::min(std::abs(ne + 2 * e + se - nw - 2 * w - sw), 255); }
    int slopeDown() const { return std::min(std::abs(sw + 2 * s + se - nw - 2 * n - ne), 255); }
    int edge() const { return std::min(slopeAcross() + slopeDown(), 255); }

    template <class Pick>
    int fold(Pick pick) const {
        return pick(pick(pick(pick(nw, n), pick(ne, w)), pick(pick(e, sw), pick(s, se))), centre);
    }
};

/// The window of the byte that lies `shift` bits up in each element.
template <class T>
Window windowAt(const Plane<T>& plane, int x, int y, int shift = 0) {
    const auto at = [&](int dx, int dy) { return static_cast<int>(plane.row(y + dy)[x + dx] >> shift & 0xFF); };
    return {at(-1, -1), at(0, -1), at(1, -1), at(-1, 0), at(0, 0), at(1, 0), at(-1, 1), at(0, 1), at(1, 1)};
}

/// Each channel of the interior becomes rule(its Window).
template <class Rule>
int mapWindows(Pixels image, const AME_INST& inst, Rule rule) {
    return forInterior(image, [rule, copy = keptCopy(inst)](Pixel& p, int x, int y) {
        p.apply([&](int, int shift) { return rule(windowAt(copy, x, y, shift)); }, Pixel{0, 8, 16});
    });
}

int sharpened(const Window& window) {
    return clampByte(10 * window.centre - window.sum());
}

/// value / largest in 1/256, at most 255; 0 where all is black.
int shareOfLargest(int value, int largest) {
    static constexpr Curve kReciprocals = makeCurve([](int i) { return i ? (1 << 24) / i : 0; });
    return std::min(255, (value * kReciprocals[largest]) >> 16);
}

/// Reading the grey one pixel to the left throws a shadow to one side of every edge.
int shadowStroke(const Window& window) {
    return overlay(pencil(window.w, window.largest()), window.w);
}

int DoWarpSharpen(AME_IMAGE& image, AME_INST& inst) {
    return mapWindows(image, inst, [](const Window& window) { return sharpened(window); });
}

int DoWarpBlur(AME_IMAGE& image, AME_INST& inst) {
    return mapWindows(image, inst,
                      [](const Window& v) { return (v.sum() + v.n + v.w + v.e + v.s + 3 * v.centre) >> 4; });
}

int DoWarpSketch(AME_IMAGE& image, AME_INST& inst) {
    const int shade = clampPercent(inst.aScalar);
    return forInteriorWithGreys(image, inst, [shade](Pixel& p, Bytes greys, int x, int y) {
        p.setGrey(255 - ((shade + windowAt(greys, x, y).edge()) >> 1));
    });
}

int DoWarpNeon(AME_IMAGE& image, AME_INST& inst) {
    paintRing(image, kBlack);
    return mapWindows(image, inst, [glow = clampPercent(inst.aScalar)](const Window& window) {
        return std::max(window.edge(), glow);
    });
}

int DoWarpSketch_B_FixMosaic(AME_IMAGE& image, AME_INST& inst) {
    static const Curve contrast = curveThrough(
        {{0, 0}, {57, 0}, {100, 27}, {128, 58}, {160, 102}, {200, 168}, {230, 224}, {245, 255}, {255, 255}});
    // Lifting the blacks keeps the noise of dark areas from being divided up into blocks.
    const auto lifted = [](const Pixel& p) { return 20 + (luma4(p) * 235 + 127) / 255; };
    return forInteriorWithGreys(image, inst, lifted, [](Pixel& p, Bytes greys, int x, int y) {
        p.setGrey(contrast[shareOfLargest(greys.at(x, y), largestAround(greys, x, y))]);
    });
}

int DoWarpNeon_B_OPT(AME_IMAGE& image, AME_INST& inst) {
    paintRing(image, kBlack);
    return mapWindows(image, inst, [](const Window& window) { return pencil(window.centre, window.largest()); });
}

int DoWarpColorPencilOPTB(AME_IMAGE& image, AME_INST& inst) {
    paintSides(image, kBlack);
    return mapWindows(image, inst, [](const Window& window) {
        const int tone = smallRoot(window.centre + 1) + 1;
        const int paper = quotient(3584 * tone, 10 * (window.largest() - window.centre + 2 * tone));
        return mix(window.centre, 255, paper);
    });
}

int DoWarpShadowSketch(AME_IMAGE& image, AME_INST& inst) {
    return forInteriorWithGreys(
        image, inst, [](Pixel& p, Bytes greys, int x, int y) { p.setGrey(shadowStroke(windowAt(greys, x, y))); });
}

int DoWarpRicePaperSketch_OPT(AME_IMAGE& image, AME_INST& inst) {
    static constexpr Pixel kPaper{127, 215, 255};
    const int status = forInteriorWithGreys(image, inst, [](Pixel& p, Bytes greys, int x, int y) {
        const int stroke = shadowStroke(windowAt(greys, x, y));
        p.apply([=](int value, int paper) { return multiply(screen(value, stroke), paper); }, kPaper);
    });
    if (status == kAmeOk)
        paintRing(image, kPaper);
    return status;
}

int DoWarpWash(AME_IMAGE& image, AME_INST& inst) {
    return forInteriorWithGreys(image, inst, [](Pixel& p, Bytes greys, int x, int y) {
        const Window window = windowAt(greys, x, y);
        const int across = window.slopeAcross();
        const int down = window.slopeDown();
        const int flatness = 255 - std::min(smallRoot(across * across + down * down), 255);
        p.apply([=](int value) { return multiply(std::min(2 * value + (value < 110 ? 0 : 10), 255), flatness); });
    });
}

int DoWarpComicSketch(AME_IMAGE& image, AME_INST& inst) {
    const Curve ink = chained(curve("g_FuncMap_DarkforComic"), curve("g_FuncMap_ExposureforComic"));
    return mapWindows(image, inst, [&ink](const Window& window) { return ink[sharpened(window)]; });
}

int DoWarpCrayon(AME_IMAGE& image, AME_INST& inst) {
    return forInteriorWithGreys(image, inst, [](Pixel& p, Bytes greys, int x, int y) {
        const int largest = largestAround(greys, x, y);
        const int stroke = shareOfLargest(greys.at(x, y), largest);
        p.apply([=](int value) { return std::max(0, stroke + dodged(overlay(value, value), largest) - 255); });
    });
}

int DoWarpOnce(AME_IMAGE& image, AME_INST& inst) {
    static constexpr Palette kSepia = makePalette([](int level) {
        Pixel p;
        p.apply(
            [=](int, int slope, int paper) {
                const int ramp = level < 128 ? slope * level / 255 : (255 * 255 - (510 - slope) * (255 - level)) / 255;
                return multiply(ramp, paper);
            },
            Pixel{148, 184, 206}, Pixel{191, 227, 252});
        return p;
    });
    const auto luminance = [](const Pixel& p) { return grey8(p); };
    return forInteriorWithGreys(image, inst, luminance, [](Pixel& p, Bytes greys, int x, int y) {
        const Window window = windowAt(greys, x, y);
        const int flatness = 2 * (127 - limit_min_max(window.sum() - 9 * window.centre, 0, 127));
        p.setColor(unpack(kSepia[paperSoftLight(window.centre, flatness)]));
    });
}

int DoWarpNeonLight(AME_IMAGE& image, AME_INST& inst) {
    static constexpr Palette kGlow = makePalette([](int range) {
        const int light = std::min(range * 255 / 58, 255);
        const int amount = std::min(light * 255 / 166, 255);
        Pixel p{237, 144, 82};
        p.apply([=](int tube) { return mix(light, vividLight(tube, light), amount); });
        return p;
    });

    // The greys repeat the picture's edge once all round, and the means once at the right, where the window that
    // stands one pixel beside its own would leave them.
    const Pixels picture = image;
    const std::size_t planeSize = static_cast<std::size_t>(picture.width + 2) * (picture.height + 2);
    std::uint8_t* memory = GetInstMem(inst, 2 * planeSize, kDirtyTable);
    if (!memory)
        return kAmeNoMemory;
    const Bytes greys(memory, picture.width + 2, picture.height + 2);
    const Bytes means(memory + planeSize, picture.width + 1, picture.height);
    forEachElement(greys,
                   [=](std::uint8_t& grey, int x, int y) { grey = luma4(unpack(picture.nearest(x - 1, y - 1))); });
    forEachElement(means.part(0, 0, picture.width, picture.height),
                   [=](std::uint8_t& mean, int x, int y) { mean = windowAt(greys, x + 1, y + 1).sum() / 9; });
    for (int y = 0; y < means.height; ++y)
        means.at(picture.width, y) = means.at(picture.width - 1, y);

    paintRing(picture, kWhite);
    return forInterior(picture, [=](Pixel& p, int x, int y) {
        const Window window = windowAt(means, x + 1, y);
        p.setColor(unpack(kGlow[window.largest() - window.smallest()]));
    });
}

}  // namespace

void effects::addStrokes(DispatchTables& tables) {
    auto& map = tables.warpFunMap;
    map.add(1026, DoWarpSharpen);
    map.add(1027, DoWarpBlur);
    map.add(1028, DoWarpSketch);
    map.add(1029, DoWarpNeon);
    map.add(1038, DoWarpSketch_B_FixMosaic);
    map.add(1039, DoWarpNeon_B_OPT);
    map.add(1040, DoWarpColorPencilOPTB);
    map.add(1044, DoWarpShadowSketch);
    map.add(1045, DoWarpWash);
    map.add(1046, DoWarpRicePaperSketch_OPT);
    map.add(1047, DoWarpComicSketch);
    map.add(1051, DoWarpOnce);
    map.add(1052, DoWarpCrayon);
    map.add(1053, DoWarpNeonLight);
}
