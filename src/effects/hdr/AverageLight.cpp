#include "effects/hdr/AverageLight.h"

#include "effects/curves/Curves.h"
#include "effects/enhance/StudioLuma.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Histogram.h"

#include <span>

using namespace effects;

namespace {

constexpr int kBlocks = 16;
/// Exponents are in 1/128.
constexpr int kNeutral = 128;

using BlockValues = std::array<int, kBlocks * kBlocks>;

BlockValues meanLumas(Pixels image, int blockWidth, int blockHeight) {
    BlockValues means{};
    forEachBand(kBlocks * kBlocks, blockWidth * blockHeight, [=, &means](int first, int end) {
        for (int i = first; i < end; ++i) {
            const int left = i % kBlocks * blockWidth;
            const int top = i / kBlocks * blockHeight;
            std::int64_t sum = 0;
            for (int y = top; y < top + blockHeight; ++y) {
                for (const Word word : std::span(&image.at(left, y), blockWidth))
                    sum += studioLuma(unpack(word));
            }
            means[i] = static_cast<int>(sum / (blockWidth * blockHeight));
        }
    });
    return means;
}

/// The exponents along the first row of each row of blocks, and a neutral row for the bottom edge.
std::vector<std::vector<int>> exponentRows(const BlockValues& exponents, int blockWidth) {
    std::vector rows(kBlocks + 1, std::vector(kBlocks * blockWidth, kNeutral));
    for (int i = 0; i < kBlocks * kBlocks; ++i) {
        const int column = i % kBlocks;
        const int before = column == 0 ? kNeutral : exponents[i - 1];
        for (int t = 0; t < blockWidth; ++t)
            rows[i / kBlocks][column * blockWidth + t] =
                (blockWidth * before + t * (exponents[i] - before)) / blockWidth;
    }
    return rows;
}

/// Entry 256 * exponent + luma is the new luma.
std::vector<int> gammaTable() {
    std::vector<int> table(256 * 256);
    for (int exponent = kStudioBlack; exponent <= kStudioWhite; ++exponent) {
        const double power = static_cast<float>(exponent) / kNeutral;
        for (int luma = kStudioBlack; luma <= kStudioWhite; ++luma) {
            const double level = static_cast<float>(luma - kStudioBlack) / kStudioRange;
            table[256 * exponent + luma] = toInt(kStudioRange * std::pow(level, power) + kStudioBlack);
        }
    }
    return table;
}

}  // namespace

int HdrAverageLight(Pixels image) {
    const int blockWidth = image.width / kBlocks;
    const int blockHeight = image.height / kBlocks;
    if (blockWidth == 0 || blockHeight == 0)
        return kAmeNoMemory;

    BlockValues exponents = meanLumas(image, blockWidth, blockHeight);
    const auto [darkest, brightest] = std::ranges::minmax(exponents);
    if (darkest == brightest)
        return kAmeOk;
    for (int& value : exponents)
        value = (value - darkest) * kStudioRange / (brightest - darkest) + kStudioBlack;

    static const std::vector<int> gamma = gammaTable();
    const auto rows = exponentRows(exponents, blockWidth);
    for (int block = 0; block < kBlocks; ++block) {
        const int top = block * blockHeight;
        const int span = block == kBlocks - 1 ? image.height - top : blockHeight;
        forEachPixel(image.part(0, top, kBlocks * blockWidth, top + blockHeight),
                     [span, upper = rows[block].data(), lower = rows[block + 1].data(),
                      table = gamma.data()](Pixel& p, int x, int y) {
                         const int exponent = quotient((span - y) * upper[x] + y * lower[x], span);
                         setStudioLuma(p, table[256 * exponent + studioLuma(p)]);
                     });
    }
    return kAmeOk;
}
