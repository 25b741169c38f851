// The two animations. Each run is one frame, and the state between them lives in the work buffer.

#include "effects/core/Families.h"
#include "effects/core/Random.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Loops.h"

#include <cstdlib>

using namespace effects;

namespace {

using Field = Plane<int>;

/// Leaves at least 3,500 bytes to read.
const std::uint8_t* someRandomBytes() {
    return &rand_byte[std::rand() & 0x1FF];
}

void clear(Field field) {
    forEachElement(field, [](int& value, int, int) { value = 0; });
}

/// Presses a disc into the water, unless its square would leave it.
void DropRain(Field water, int x, int y, int radius, int depth) {
    if (x < radius || x + radius > water.width || y < radius || y + radius > water.height)
        return;
    for (int dy = -radius; dy < radius; ++dy) {
        for (int dx = -radius; dx < radius; ++dx) {
            if (dx * dx + dy * dy < radius * radius)
                water.at(x + dx, y + dy) = -depth;
        }
    }
}

/// Each drop uses up four of the `random` bytes.
void rain(Field water, const std::uint8_t*& random, int drops, int largestRadius, int largestDepth) {
    for (; drops > 0; --drops, random += 4) {
        DropRain(water, (water.width * random[0]) >> 7, (water.height * random[1]) >> 7,
                 (largestRadius * random[2]) >> 8, (largestDepth * random[3]) >> 8);
    }
}

int DoWarpRainDrop(AME_IMAGE& image, AME_INST& inst) {
    const Pixels copy = keptCopy(inst);
    const int width = copy.width;
    const int height = copy.height;
    const Field both(GetInstMem(inst, 2 * sizeof(int) * width * height, kDirtySize), width, 2 * height);
    if (!both)
        return kAmeNoMemory;
    inst.aToggle = !inst.aToggle;
    const Field current(both.row(inst.aToggle ? 0 : height), width, height);
    const Field next(both.row(inst.aToggle ? height : 0), width, height);

    const int side = std::max(width, height);
    const std::uint8_t* random = someRandomBytes();
    if (inst.takeDirty(kDirtySize)) {
        clear(both);
        rain(current, random, 20, side >> 3, 1000);
    }
    rain(current, random, 2, percentOf(side >> 5, limit_min_max(inst.aRadius, 1, 100)),
         clampPercent(inst.aScalar) + 80);

    // The rows lie end to end, so a wave that leaves at one side comes in at the other.
    forEachElement(next.part(0, 1, width, height - 1), [=](int& level, int x, int row) {
        const int* around = &current.at(x, row + 1);
        const int risen = ((around[-1] + around[1] + around[-width] + around[width]) >> 1) - level;
        level = risen - (risen >> 5);
    });
    forEachElement(Pixels(image).part(0, 1, width, height - 1), [=](Word& word, int x, int row) {
        const int* around = &next.at(x, row + 1);
        const int sourceX = x + around[-1] - around[1];
        const int sourceY = row + 1 + around[-width] - around[width];
        if (copy.contains(sourceX, sourceY))
            word = copy.at(sourceX, sourceY);
    });
    return kAmeOk;
}

/// In RGB565: black, then through dark red to orange.
constexpr int flameColor(int heat) {
    constexpr int kKindling = 35;
    const auto ramp = [=](int from, int to, int top) {
        return top * limit_min_max(heat - from, 0, to - from) / (to - from);
    };
    return heat < kKindling ? 0 : (1 + ramp(kKindling, 150, 30)) << 11 | ramp(70, 220, 30) << 5 | ramp(150, 255, 5);
}

/// The colour of each heat, with its opacity as alpha.
Palette flamePalette(int scalar) {
    const int strength = clampPercent(scalar) * 45 / 200 * 20;
    return makePalette([=](int heat) {
        const int color = flameColor(heat);
        return Pixel{color << 3 & 0xFF, color >> 3 & 0xFC, 8 * (color >> 11),
                     std::min(255, strength * color / flameColor(255))};
    });
}

void kindle(Field heat) {
    constexpr int kSeedRows = 5;
    int visits = 0;
    for (int x = 0; x < heat.width; ++x) {
        const std::uint8_t* random = someRandomBytes();
        for (int y = 0; y < std::min(kSeedRows, heat.height); ++y) {
            if (++visits % 3 != 0)
                continue;
            const int spark = *random++;
            for (int row = std::max(y - 2, 0); row <= y; ++row)
                heat.at(x, row) = spark <= 128 ? 0 : 2 * spark;
        }
    }
}

/// Every row takes heat from the two before it, as they have just become; so this is one job for one thread.
void spread(Field heat) {
    const int width = heat.width;
    const int cells = width * heat.height;
    forEachBand(1, cells, [=, cell = heat.data](int, int) {
        for (int i = 2 * width; i < cells; ++i)
            cell[i] = (cell[i - 2 * width] + cell[i - width + 1] + 3 * cell[i] + cell[i - width - 1]) / 6;
        for (int i = std::min(2 * width, cells - 1); i > width; --i)
            cell[i] = cell[i - width];
    });
}

int DoWarpFireFrames(AME_IMAGE& image, AME_INST& inst) {
    constexpr int kPassesPerFrame = 3;
    constexpr int kAlongTheTop = 1;
    const Field heat = workPlane<int>(inst, kDirtyTable);
    if (!heat)
        return kAmeNoMemory;
    if (inst.takeDirty(kDirtyTable))
        clear(heat);
    kindle(heat);
    for (int pass = 0; pass < kPassesPerFrame; ++pass)
        spread(heat);

    const Palette flames = flamePalette(inst.aScalar);
    const auto burn = [&flames](Pixel& p, int level) {
        const Pixel flame = unpack(flames[level & 0xFF]);
        p.apply([&](int value, int color) { return mix(value, color, flame.a); }, flame);
    };
    const Pixels belowFirstRow = Pixels(image).part(0, 1, heat.width, heat.height);
    if (inst.aDirection == kAlongTheTop)
        forEachPixel(belowFirstRow, [=](Pixel& p, int x, int y) { burn(p, heat.at(heat.width - 1 - x, y)); });
    else
        forEachPixel(belowFirstRow, [=](Pixel& p, int x, int y) { burn(p, heat.at(x, heat.height - 1 - y)); });
    return kAmeOk;
}

}  // namespace

void effects::addRainAndFire(DispatchTables& tables) {
    tables.warpFunMap.add(1036, DoWarpRainDrop);
    tables.warpFunMap.add(1037, DoWarpFireFrames);
}
