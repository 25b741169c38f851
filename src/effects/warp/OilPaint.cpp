// Oil painting: every pixel takes the mean colour of the commonest brightness around it.

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"

#include <vector>

using namespace effects;

namespace {

constexpr int kLevels = 175;
/// A whole number of vectors.
constexpr int kBins = 176;

/// The pixels of a band of rows, counted by column and level. A window is then a run of columns, so moving it costs
/// the same at any radius.
class Columns {
public:
    /// Has `margin` empty columns on either side, so that no window needs clipping.
    Columns(int width, int margin) : margin_(margin), counts_(width + 2 * margin), colors_(counts_.size()) {}

    void addRow(const Word* row, const std::uint8_t* levels, int width, int sign) {
        for (int x = 0; x < width; ++x) {
            counts_[x + margin_][levels[x]] += sign;
            colors_[x + margin_][levels[x]] += sign * spread(row[x]);
        }
    }
    const std::array<std::int16_t, kBins>& counts(int x) const { return counts_[x + margin_]; }
    Pixel colorSum(int x, int level) const {
        const std::int64_t sum = colors_[x + margin_][level];
        return {static_cast<int>(sum & kField), static_cast<int>(sum >> kFieldBits & kField),
                static_cast<int>(sum >> 2 * kFieldBits)};
    }

private:
    static constexpr int kFieldBits = 21;
    static constexpr int kField = (1 << kFieldBits) - 1;

    static std::int64_t spread(Word word) {
        const Pixel p = unpack(word);
        return p.b | std::int64_t{p.g} << kFieldBits | std::int64_t{p.r} << 2 * kFieldBits;
    }

    int margin_;
    std::vector<std::array<std::int16_t, kBins>> counts_;
    std::vector<std::array<std::int64_t, kBins>> colors_;
};

/// The colour sum of one level over the window. It catches up only when that level is the commonest.
struct LevelSum {
    int column = std::numeric_limits<int>::min() / 2;
    Pixel sum;

    void moveTo(int x, int level, int radius, const Columns& columns) {
        if (x - column > radius) {
            sum = {};
            for (int i = x - radius; i <= x + radius; ++i)
                sum.apply(std::plus{}, columns.colorSum(i, level));
        } else {
            for (int i = column + 1; i <= x; ++i) {
                sum.apply([](int total, int enters, int leaves) { return total + enters - leaves; },
                          columns.colorSum(i + radius, level), columns.colorSum(i - radius - 1, level));
            }
        }
        column = x;
    }
};

void paintRow(Word* row, int width, int radius, const Columns& columns) {
    // A rank is count * 256 + 255 - level, so the largest is that of the first level with the highest count.
    std::array<int, kBins> ranks;
    for (int level = 0; level < kBins; ++level)
        ranks[level] = 255 - level;
    std::array<LevelSum, kBins> sums;

    for (int x = -radius; x < width; ++x) {
        const auto& enters = columns.counts(x + radius);
        const auto& leaves = columns.counts(std::max(x - radius - 1, -1));
        int best = 0;
        for (int level = 0; level < kBins; ++level) {
            ranks[level] += 256 * static_cast<std::int16_t>(enters[level] - leaves[level]);
            best = std::max(best, ranks[level]);
        }
        if (x < 0)
            continue;
        const int mode = 255 - (best & 0xFF);
        sums[mode].moveTo(x, mode, radius, columns);
        Pixel p = unpack(row[x]);
        p.apply([count = best >> 8](int, int sum) { return sum / count; }, sums[mode].sum);
        row[x] = pack(p);
    }
}

int DoWarpOil_B(AME_IMAGE& image, AME_INST& inst) {
    const Pixels copy = keptCopy(inst);
    const Bytes levels = workPlane<std::uint8_t>(inst, kDirtyTable);
    if (!levels)
        return kAmeNoMemory;
    extractPlane(copy, levels, [](const Pixel& p) { return (grey8(p) * kLevels) >> 8; });

    const int radius = copy.width * copy.height / (640 * 480) + 2;
    forEachBand(copy.height, copy.width, [=, picture = Pixels(image)](int first, int end) {
        Columns columns(copy.width, radius + 1);
        const auto addRow = [&](int y, int sign) {
            if (copy.contains(0, y))
                columns.addRow(copy.row(y), levels.row(y), copy.width, sign);
        };
        for (int y = first - radius; y < first + radius; ++y)
            addRow(y, 1);
        for (int y = first; y < end; ++y) {
            addRow(y + radius, 1);
            paintRow(picture.row(y), copy.width, radius, columns);
            addRow(y - radius, -1);
        }
    });
    return kAmeOk;
}

}  // namespace

void effects::addOilPaint(DispatchTables& tables) {
    tables.warpFunMap.add(1043, DoWarpOil_B);
}
