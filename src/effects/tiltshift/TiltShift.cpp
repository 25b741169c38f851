#include "effects/tiltshift/TiltShift.h"

#include "effects/pixels/Gaussian.h"
#include "effects/pixels/Loops.h"
#include "effects/tiltshift/BlurMap.h"

#include <numeric>
#include <vector>

using namespace effects;

namespace {

/// Half of a symmetric Gaussian, from its middle outwards.
struct Kernel {
    int radius = 0;
    std::array<int, kLargestBlurRadius + 1> weights{};
    std::array<int, kLargestBlurRadius + 1> sumUpTo{};  ///< Of weights 1..k.

    /// The sum of the weights that fall inside a line when the middle stands at `position`.
    int sumWithin(int position, int length) const {
        return weights[0] + sumUpTo[std::min(radius, position)] + sumUpTo[std::min(radius, length - 1 - position)];
    }
};

const Kernel& kernelOf(int radius) {
    static const auto g_guassianBlurCoef1D = [] {
        std::array<Kernel, kLargestBlurRadius + 1> kernels;
        for (int r = 1; r <= kLargestBlurRadius; ++r) {
            Kernel& kernel = kernels[r];
            kernel.radius = r;
            std::ranges::copy(halfBell(r), kernel.weights.begin());
            std::partial_sum(kernel.weights.begin() + 1, kernel.weights.end(), kernel.sumUpTo.begin() + 1);
        }
        return kernels;
    }();
    return g_guassianBlurCoef1D[radius];
}

/// Blurs `count` pixels, `step` apart in `radii` and `out`, each by its own radius. Pixels of one radius are summed
/// together, which vectorises. tap(k) is the line of the pixels k away, with zeros for those outside the picture.
template <class Tap, class Divisor>
void blurLine(Word* out, const std::uint8_t* radii, int count, int step, Tap tap, Divisor divisorOf) {
    constexpr int kRun = 256;
    std::array<int, 4 * kRun> sums;
    for (int start = 0, end = 0; start < count; start = end) {
        const int radius = radii[start * step];
        while (end < std::min(count, start + kRun) && radii[end * step] == radius)
            ++end;
        if (radius == 0)
            continue;

        const Kernel& kernel = kernelOf(radius);
        const int length = 4 * (end - start);
        const auto bytesAt = [&](int k) { return reinterpret_cast<const std::uint8_t*>(tap(k) + start); };
        std::transform(bytesAt(0), bytesAt(0) + length, sums.begin(),
                       [weight = kernel.weights[0]](int value) { return weight * value; });
        for (int k = 1; k <= radius; ++k) {
            const std::uint8_t* before = bytesAt(-k);
            const std::uint8_t* after = bytesAt(k);
            const int weight = kernel.weights[k];
            for (int i = 0; i < length; ++i)
                sums[i] += weight * (before[i] + after[i]);
        }
        for (int i = start; i < end; ++i) {
            const int* sum = &sums[4 * (i - start)];
            const int divisor = divisorOf(kernel, i * step);
            out[i * step] = pack({sum[0] / divisor, sum[1] / divisor, sum[2] / divisor}) | (out[i * step] & kAlphaMask);
        }
    }
}

void fillBetween(Word& word, Word before, Word after) {
    Pixel p = unpack(word);
    p.apply([](int, int a, int b) { return (a + b) >> 1; }, unpack(before), unpack(after));
    word = pack(p);
}

// Both passes blur every other line and fill in those between.

void blurColumns(Pixels image, Bytes map, Pixels source) {
    const std::vector<Word> outside(image.width);
    forEachBand((image.height + 1) / 2, image.width, [&](int first, int end) {
        for (int y = 2 * first; y < 2 * end; y += 2)
            blurLine(
                image.row(y), map.row(y), image.width, 1,
                [&](int k) { return source.contains(0, y + k) ? source.row(y + k) : outside.data(); },
                [&](const Kernel& kernel, int) { return kernel.sumWithin(y, image.height); });
    });
    forEachBand((image.height - 1) / 2, image.width, [=](int first, int end) {
        for (int y = 2 * first + 1; y < 2 * end; y += 2)
            for (int x = 0; x < image.width; ++x)
                if (map.at(x, y - 1))
                    fillBetween(image.at(x, y), image.at(x, y - 1), image.at(x, y + 1));
    });
}

void blurRows(Pixels image, Bytes map) {
    constexpr int kPadding = kLargestBlurRadius / 2 + 1;
    const int count = (image.width + 1) / 2;
    forEachBand(image.height, image.width, [=](int first, int end) {
        // With even and odd columns apart, each tap of the even columns is a line without gaps.
        std::array<std::vector<Word>, 2> byParity;
        byParity.fill(std::vector<Word>(count + 2 * kPadding));
        for (int y = first; y < end; ++y) {
            Word* row = image.row(y);
            for (int x = 0; x < image.width; ++x)
                byParity[x & 1][kPadding + (x >> 1)] = row[x];
            blurLine(
                row, map.row(y), count, 2, [&](int k) { return &byParity[k & 1][kPadding + (k >> 1)]; },
                [&](const Kernel& kernel, int x) { return kernel.sumWithin(x, image.width); });
            for (int x = 1; x < image.width - 1; x += 2)
                if (map.at(x, y))
                    fillBetween(row[x], row[x - 1], row[x + 1]);
        }
    });
}

/// Saturation by 1.4, then contrast by 1.25.
void boostColor(Pixels image) {
    forEachPixel(image, [](Pixel& p) {
        p.apply([grey = grey10(p)](int value) { return clampByte(mix(128, clampByte(mix(grey, value, 358)), 320)); });
    });
}

}  // namespace

int DoTiltShift(Pixels image, const AME_TILTSHIFT_INFO& zone, bool rebuild, Bytes map, Pixels scratch) {
    if (!map || !scratch)
        return kAmeFailed;
    if (rebuild)
        fillBlurMap(map, zone);
    copyPixels(image, scratch);
    blurColumns(image, map, scratch);
    blurRows(image, map);
    boostColor(image);
    return kAmeOk;
}
