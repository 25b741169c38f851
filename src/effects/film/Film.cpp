// Noise, grain and the looks of old film. They differ from run to run.

#include "effects/core/Families.h"
#include "effects/core/Random.h"
#include "effects/film/Scratches.h"
#include "effects/pixels/Loops.h"
#include "effects/pixels/Operations.h"

#include <cstdlib>
#include <utility>

using namespace effects;

namespace {

/// For grain that is carried from each pixel to the next, which leaves nothing to do in parallel.
template <class Body>
void forEachPixelInOrder(Pixels image, Body body) {
    for (int y = 0; y < image.height; ++y) {
        Word* const row = image.row(y);
        for (int x = 0; x < image.width; ++x) {
            Pixel p = unpack(row[x]);
            body(p, x, y);
            row[x] = pack(p);
        }
    }
}

template <std::size_t size, class Draw>
std::array<int, size> drawTable(Draw draw) {
    std::array<int, size> table;
    std::ranges::generate(table, draw);
    return table;
}

unsigned drawSeed() {
    return static_cast<unsigned>(std::rand());
}

int noiseByte(unsigned position) {
    return rand_byte[position & 1023];
}

/// A random gain of 192-223, in 1/256.
int flicker(unsigned position) {
    return noiseByte(position) >> 3 | 192;
}

void wear(Pixels image) {
    const int blotches = std::rand() % 30;
    DoAndNoise(image, blotches, std::rand() % 5);
}

int DoFilterNoise(AME_IMAGE& image, AME_INST& inst) {
    const int level = percentOf(8, clampPercent(inst.aScalar));
    forEachPixel(image, [threshold = level * level, seed = drawSeed()](Pixel& p, int x, int y) {
        if (noiseByte(randomAt(seed, x, y)) < threshold)
            p.setGrey(std::min(255, 128 + noiseByte(p.b + p.g + p.r)));
    });
    return kAmeOk;
}

int DoFilterSplash(AME_IMAGE& image, AME_INST& inst) {
    const int reach = limit_min_max(inst.aScalar / 5, 1, 20) >> 1;
    if (reach == 0)
        return kAmeOk;
    unsigned across = drawSeed();
    unsigned down = drawSeed();
    const auto offsets = drawTable<64>([reach] { return reach - std::rand() % reach; });
    // Near the far edge the source lies behind instead of ahead.
    const auto source = [margin = reach + 1](int position, int length, int offset) {
        if (position < margin)
            return position + ((margin + offset) >> 1);
        return position + (position >= length - margin ? (offset - margin) >> 1 : offset);
    };
    const Pixels all = image;
    forEachPixelInOrder(all, [&](Pixel& p, int x, int y) {
        across += p.b;
        down += p.g;
        p = unpack(all.nearest(source(x, all.width, offsets[across & 63]), source(y, all.height, offsets[down & 63])));
    });
    return kAmeOk;
}

int DoFilterFilmGrain(AME_IMAGE& image, AME_INST& inst) {
    const int depth = limit_min_max(inst.aScalar, 1, 100);
    const auto offsets = drawTable<64>([depth] { return (depth >> 1) - std::rand() % depth; });
    forEachPixel(image, [&offsets, seed = drawSeed()](Pixel& p, int x, int y) {
        p.apply([offset = offsets[randomAt(seed, x, y) & 63]](int value) { return clampByte(value + offset); });
    });
    return kAmeOk;
}

int DoFilterOldMovie(AME_IMAGE& image, AME_INST&) {
    constexpr int kGroup = 4;
    unsigned index = drawSeed() & 63;
    const auto offsets = drawTable<64 + kGroup>([] { return (std::rand() & 31) - 16; });
    wear(image);

    const Curve& red = curve("g_FuncMap_Levels_0_255_1_120_250");
    const Curve& cyan = curve("g_FuncMap_Levels_0_255_1_50_240");
    const int groupedWidth = image.aWidth / kGroup * kGroup;
    unsigned advance = 0;
    forEachPixelInOrder(image, [&](Pixel& p, int x, int) {
        const int place = x < groupedWidth ? x % kGroup : 0;
        const int offset = offsets[index + place];
        const int level = (p.b + p.r) >> 1;
        p.setGrey(clampByte(cyan[level & ~7] + offset));
        p.r = clampByte(red[level] + offset);
        advance += p.r + 1;
        if (place == kGroup - 1 || x >= groupedWidth)
            index = (index + std::exchange(advance, 0)) & 63;
    });
    return kAmeOk;
}

int DoFilter1839(AME_IMAGE& image, AME_INST&) {
    const Curve& levels = curve("g_FuncMap_Levels_1_206_1p05_27_207");
    const ChannelCurves tone{curve("g_FuncMap_Levels_0_255_1_12_185"), curve("g_FuncMap_Levels_0_235_1_10_196"),
                             curve("g_FuncMap_Levels_0_242_1p09_1_216")};
    forEachPixel(image, [&levels, tone, seed = drawSeed()](Pixel& p, int x, int y) {
        const int gain = 224 + static_cast<int>(randomAt(seed, x, y) & 63);
        const int level = (levels[luma4(p)] * gain) >> 8;
        p.setColor(tone.b[level], tone.g[level], tone.r[level]);
    });
    return kAmeOk;
}

int DoFilter1920(AME_IMAGE& image, AME_INST&) {
    unsigned position = drawSeed() & 255;
    wear(image);
    forEachPixelInOrder(image, [&](Pixel& p, int, int) {
        const int gain = flicker(position);
        p.setGrey((gain * luma4(p)) >> 8);
        position += gain + p.g;
    });
    return kAmeOk;
}

int DoFilter7OS(AME_IMAGE& image, AME_INST&) {
    wear(image);
    FilterImgByMappingTable_BGRA(image, channelCurves("g_TuneMap_Old7OS"));
    return kAmeOk;
}

int DoFilterSiena(AME_IMAGE& image, AME_INST&) {
    unsigned position = drawSeed() & 255;
    wear(image);
    FilterImgByMappingTable_BGRA(
        image, {curve("g_TuneMap_OldSienaBlue"), curve("g_TuneMap_OldSienaGreen"), curve("g_TuneMap_Old7OSRed")});
    forEachPixelInOrder(image, [&](Pixel& p, int, int) {
        p.r = (p.r * noiseByte(position)) >> 8;
        position += p.b + p.g + p.r;
    });
    return kAmeOk;
}

int DoFilterGrayRetro(AME_IMAGE& image, AME_INST&) {
    unsigned stride = drawSeed();
    unsigned gain = drawSeed();
    forEachPixelInOrder(image, [&](Pixel& p, int x, int) {
        const int level = (p.b + p.r) >> 1;
        gain = flicker(gain + stride * level);
        p.setGrey(static_cast<int>(gain * level) >> 8);
        stride += gain + x;
    });
    return kAmeOk;
}

int DoFilterXPro(AME_IMAGE& image, AME_INST&) {
    wear(image);
    FilterImgByMappingTable_BGRA(image, channelCurves("g_TuneMap_XPro"));
    return kAmeOk;
}

}  // namespace

void effects::addFilm(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(1, DoFilterNoise);
    map.add(3, DoFilterSplash);
    map.add(4, DoFilterFilmGrain);
    map.add(44, DoFilterOldMovie);
    map.add(45, DoFilter1839);
    map.add(46, DoFilter1920);
    map.add(47, DoFilter7OS);
    map.add(48, DoFilterSiena);
    map.add(54, DoFilterGrayRetro);
    map.add(56, DoFilterXPro);
}
