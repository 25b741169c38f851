#include "vision/face/Images.h"

#include <cstdlib>
#include <utility>

namespace face {
namespace {

constexpr int kStepBits = 15;
constexpr int kHalfPixel = 1 << (kStepBits - 1);

/// The source pixels that one reduced pixel covers: never none.
std::pair<int, int> blockOf(int index, int step) {
    const int first = (step * index) >> kStepBits;
    return {first, std::max((step * (index + 1)) >> kStepBits, first + 1)};
}

template <int Spacing>
void computeCodesEvery(const GreyView& picture, int stride, std::span<std::uint8_t> out) {
    const int rows = (picture.size.height - 3 + Spacing) / Spacing;
    const int columns = (picture.size.width - 3 + Spacing) / Spacing;
    const int pictureStride = picture.stride;
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* top = picture.row(y * Spacing);
        std::uint8_t* codes = &out[y * stride];
        for (int x = 0; x < columns; ++x)
            codes[x] =
                patternCode([=](int column, int row) { return top[row * pictureStride + x * Spacing + column]; });
    }
}

int directionBin(int dx, int dy) {
    constexpr int kOne = 1024;
    const int slope = kOne * dy / (dx == 0 ? 1 : dx);
    return (slope >= -kOne) + (slope >= 0) + (slope >= kOne);
}

}  // namespace

GreyView g_ReSize1(const GreyView& source, Scale step, Size size, std::span<std::uint8_t> out) {
    auto next = out.begin();
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* row = source.row(step.of(y));
        for (int x = 0; x < size.width; ++x)
            *next++ = row[step.of(x)];
    }
    return {out.data(), size, size.width};
}

GreyView g_ReSize(const GreyView& source, int step, Size size, std::span<std::uint8_t> out) {
    auto next = out.begin();
    for (int y = 0; y < size.height; ++y) {
        const auto [top, bottom] = blockOf(y, step);
        for (int x = 0; x < size.width; ++x) {
            const auto [left, right] = blockOf(x, step);
            int sum = 0;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column)
                    sum += source.row(row)[column];
            }
            *next++ = static_cast<std::uint8_t>(sum / ((bottom - top) * (right - left)));
        }
    }
    return {out.data(), size, size.width};
}

GreyView interpolateRows(const GreyView& source, Size size, std::span<std::uint8_t> out) {
    const int stepX = (source.size.width << kStepBits) / size.width;
    const int stepY = (source.size.height << kStepBits) / size.height;
    const int last = source.size.width - 1;
    auto next = out.begin();
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* row = source.row(std::max(0, y * stepY + stepY / 2 - kHalfPixel) >> kStepBits);
        for (int x = 0; x < size.width; ++x) {
            const int position = std::clamp(x * stepX + stepX / 2 - kHalfPixel, 0, last << kStepBits);
            const int column = position >> kStepBits;
            const auto fraction = rounded(position - (column << kStepBits), 5);
            const int left = row[column];
            const int right = row[std::min(column + 1, last)];
            *next++ = static_cast<std::uint8_t>(left + rounded(fraction * (right - left), 10));
        }
    }
    return {out.data(), size, size.width};
}

GreyView reduceWindow(const GreyView& picture, const Rect& window, Size base, std::span<std::uint8_t> out) {
    return g_ReSize(picture.part(window), window.width * reciprocal(base.width), base, out);
}

void g_IntegralImage(const GreyView& picture, const Integrals& out) {
    const auto pixel = [picture](int x, int y) { return std::uint32_t{picture.row(y)[x]}; };
    integrate(picture.size, out.stride(), out.sums.data(), pixel);
    integrate(picture.size, out.stride(), out.squares.data(), [=](int x, int y) { return pixel(x, y) * pixel(x, y); });
}

void computeCodes(const GreyView& picture, int stride, std::span<std::uint8_t> out) {
    computeCodesEvery<1>(picture, stride, out);
}

void g_QKCalFeatureImage(const GreyView& picture, int stride, std::span<std::uint8_t> out) {
    computeCodesEvery<2>(picture, stride, out);
}

BlockSums greySums(const GreyView& window) {
    BlockSums sums{};
    integrate(window.size, window.size.width + 1, sums.data(), [window](int x, int y) { return window.row(y)[x]; });
    return sums;
}

BlockSums g_IntergalHOG(const GreyView& window) {
    constexpr int kWidth = kSmileWindow.width;
    constexpr int kHeight = kSmileWindow.height;
    std::uint16_t strength[kGradientBins][kHeight][kWidth] = {};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* inner = window.row(std::clamp(y, 1, kHeight - 2)) + std::clamp(x, 1, kWidth - 2);
            const int dx = inner[1] - inner[-1];
            const int dy = inner[window.stride] - inner[-window.stride];
            strength[directionBin(dx, dy)][y][x] = static_cast<std::uint16_t>(std::abs(dx) + std::abs(dy));
        }
    }
    BlockSums sums{};
    for (int bin = 0; bin < kGradientBins; ++bin) {
        integrate(kSmileWindow, kWidth + 1, &sums[bin * (kWidth + 1) * (kHeight + 1)],
                  [&](int x, int y) { return strength[bin][y][x]; });
    }
    return sums;
}

}  // namespace face
