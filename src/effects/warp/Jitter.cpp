// Warps that move whole pixels by random amounts, drawn afresh on every run.

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace effects;

namespace {

/// A table of shifts that repeats every 1,024 places, in both directions.
struct Shifts {
    static constexpr int kCount = 1024;
    std::int16_t* values;

    int operator[](unsigned place) const { return values[place % kCount]; }
};

Shifts shiftTable(AME_INST& inst) {
    return {reinterpret_cast<std::int16_t*>(GetInstMem(inst, Shifts::kCount * sizeof(std::int16_t), kDirtyScalar))};
}

/// The sideways shift of each row. Each depends on lastSourceRow(y, shift) of the row before it.
template <class LastSourceRow>
std::vector<int> rowShifts(Shifts shifts, int height, int carried, LastSourceRow lastSourceRow) {
    const unsigned base = std::rand();
    std::vector<int> ofRow(height);
    for (int y = 0; y < height; ++y) {
        ofRow[y] = shifts[base + y + carried];
        carried = lastSourceRow(y, ofRow[y]);
    }
    return ofRow;
}

int DoWarpOil_A(AME_IMAGE& image, AME_INST& inst) {
    constexpr unsigned kOffsets = 64;
    const int reach = limit_min_max(inst.aScalar / 5, 1, 20) / 2;
    if (reach == 0)
        return kAmeOk;
    std::array<int, kOffsets> offsets;
    int carried = 0;
    for (int& offset : offsets) {
        carried = std::rand();
        offset = carried % (2 * reach) - reach;
    }

    // Every pixel's offset is chosen by the one before it, from the first row to the last.
    const Pixels picture = image;
    const Pixels copy = keptCopy(inst);
    for (int y = reach; y < picture.height - reach; ++y) {
        for (int x = reach; x < picture.width - reach; ++x) {
            const unsigned counter = x + y;
            const int dy = offsets[(counter + carried) % kOffsets];
            carried = offsets[(counter + dy) % kOffsets];
            picture.at(x, y) = copy.at(x + carried, y + dy);
        }
    }
    return kAmeOk;
}

int DoWarpShake(AME_IMAGE& image, AME_INST& inst) {
    const Shifts shifts = shiftTable(inst);
    if (!shifts.values)
        return kAmeNoMemory;
    int walk = 0;
    if (inst.takeDirty(kDirtyScalar)) {
        const int perMille = 5 * limit_min_max(inst.aScalar, 1, 100);
        std::generate_n(shifts.values, Shifts::kCount, [&] {
            const int draw = std::rand() % 1000;
            return walk += (draw < perMille) - (draw > 1000 - perMille);
        });
    }

    const Pixels copy = keptCopy(inst);
    const auto ofRow =
        rowShifts(shifts, copy.height, walk, [&](int y, int shift) { return y + shifts[shift + copy.width - 1]; });
    forEachElement(Pixels(image), [=, ofRow = ofRow.data()](Word& word, int x, int y) {
        const int sourceX = x + ofRow[y];
        const int sourceY = y + shifts[sourceX];
        word = copy.contains(sourceX, sourceY) ? copy.at(sourceX, sourceY) : kAlphaMask;
    });
    return kAmeOk;
}

int DoWarpRipple(AME_IMAGE& image, AME_INST& inst) {
    const Shifts shifts = shiftTable(inst);
    if (!shifts.values)
        return kAmeNoMemory;
    if (inst.takeDirty(kDirtyScalar)) {
        constexpr double kTwoTurns = 12.56637;
        const int size = limit_min_max(inst.aScalar, 1, 100);
        for (int i = 0; i < Shifts::kCount; ++i) {
            const auto swell = static_cast<double>(std::abs(size - (std::int64_t{i} + std::rand()) % (2 * size)));
            shifts.values[i] = static_cast<std::int16_t>(std::sin(i * kTwoTurns / size) * swell * 0.25 + 0.5);
        }
    }

    const Pixels copy = keptCopy(inst);
    const auto ofRow = rowShifts(shifts, copy.height, 0, [&](int y, int) {
        return limit_min_max(y + shifts[copy.width - 1], 0, copy.height - 1);
    });
    forEachElement(Pixels(image), [=, ofRow = ofRow.data()](Word& word, int x, int y) {
        word = copy.nearest(x + ofRow[y], y + shifts[x]);
    });
    return kAmeOk;
}

}  // namespace

void effects::addJitter(DispatchTables& tables) {
    auto& map = tables.warpFunMap;
    map.add(1025, DoWarpOil_A);
    map.add(1030, DoWarpShake);
    map.add(1031, DoWarpRipple);
}
