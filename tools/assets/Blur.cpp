#include "assets/Recipe.h"

#include <cmath>
#include <vector>

namespace art {
namespace {

constexpr int kChannels = 4;

/// Replaces each of `count` bytes, `step` apart, by the mean of its neighbours. The ends repeat.
void average(uchar* bytes, int count, qsizetype step, int radius, std::vector<uchar>& copy) {
    copy.resize(count);
    for (int i = 0; i < count; ++i)
        copy[i] = bytes[i * step];
    const auto at = [&](int i) { return copy[std::clamp(i, 0, count - 1)]; };
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        bytes[i * step] = uchar((sum + radius) / (2 * radius + 1));
        sum += at(i + radius + 1) - at(i - radius);
    }
}

}  // namespace

void blur(QImage& bitmap, double sigma) {
    // Three box filters of radius r have the variance r (r + 1).
    constexpr int kPasses = 3;
    const int radius = std::max(1, int(std::lround(std::sqrt(sigma * sigma + 0.25) - 0.5)));
    std::vector<uchar> copy;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int channel = 0; channel < kChannels; ++channel)
                average(bitmap.scanLine(y) + channel, bitmap.width(), kChannels, radius, copy);
        }
        for (int byte = 0; byte < bitmap.width() * kChannels; ++byte)
            average(bitmap.bits() + byte, bitmap.height(), bitmap.bytesPerLine(), radius, copy);
    }
}

}  // namespace art
