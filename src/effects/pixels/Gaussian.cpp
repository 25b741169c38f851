#include "effects/pixels/Gaussian.h"

#include "effects/pixels/Loops.h"

#include <cmath>
#include <numeric>

using namespace effects;

namespace {

constexpr int kKernelBits = 10;
constexpr float kRootTwoPi = 2.5066283F;

/// out[i] = the sum of kernel[k] * tap(k)[i]. It goes a cache-sized run at a time, tap by tap, which vectorises.
template <class Tap>
void convolve(std::uint8_t* out, int length, std::span<const int> kernel, Tap tap) {
    constexpr int kRun = 1024;
    for (int start = 0; start < length; start += kRun) {
        const int count = std::min(kRun, length - start);
        std::array<int, kRun> sums{};
        for (int k = 0; k < std::ssize(kernel); ++k) {
            const std::uint8_t* values = tap(k) + start;
            const int weight = kernel[k];
            for (int i = 0; i < count; ++i)
                sums[i] += weight * values[i];
        }
        for (int i = 0; i < count; ++i)
            out[start + i] = static_cast<std::uint8_t>(std::min(sums[i] >> kKernelBits, 255));
    }
}

template <class T>
std::uint8_t* bytesOf(T* elements) {
    return reinterpret_cast<std::uint8_t*>(elements);
}

/// `read` turns a word of `src` into the T that is blurred, byte by byte; `write` turns a T into a word of `dst`.
template <class T, class Read, class Write>
void blur(Pixels dst, Pixels tmp, Pixels src, std::span<const int> kernel, Read read, Write write) {
    const int radius = static_cast<int>(kernel.size() / 2);
    const int width = src.width;
    const int length = width * static_cast<int>(sizeof(T));

    forEachBand(src.height, width, [=](int first, int end) {
        std::vector<T> padded(width + 2 * radius);
        for (int y = first; y < end; ++y) {
            std::fill_n(padded.begin(), radius, read(src.at(0, y)));
            std::transform(src.row(y), src.row(y) + width, padded.begin() + radius, read);
            std::fill_n(padded.rbegin(), radius, read(src.at(width - 1, y)));
            convolve(bytesOf(tmp.row(y)), length, kernel, [&](int k) { return bytesOf(&padded[k]); });
        }
    });
    forEachBand(src.height, width, [=](int first, int end) {
        std::vector<T> line(width);
        for (int y = first; y < end; ++y) {
            convolve(bytesOf(line.data()), length, kernel,
                     [&](int k) { return bytesOf(&tmp.nearest(0, y + k - radius)); });
            std::ranges::transform(line, dst.row(y), write);
        }
    });
}

}  // namespace

std::vector<int> effects::halfBell(int radius) {
    const float sigma = static_cast<float>(radius) / 3;
    std::vector<int> weights;
    for (int k = 0; k <= radius; ++k) {
        const double exponent = static_cast<float>(-k * k) / (2 * sigma * sigma);
        weights.push_back(toInt(65536 * std::exp(exponent) / (sigma * kRootTwoPi)));
    }
    return weights;
}

std::vector<int> GenerateGuassianKernel_1D(int radius, float sigma) {
    std::vector<float> bell;
    for (int i = -radius; i <= radius; ++i)
        bell.push_back(std::exp(-0.5F * static_cast<float>(i * i) / (sigma * sigma)) / (sigma * kRootTwoPi));
    const float sum = std::accumulate(bell.begin(), bell.end(), 0.0F);

    std::vector<int> kernel(bell.size());
    std::ranges::transform(bell, kernel.begin(),
                           [sum](float value) { return toInt(value / sum * (1 << kKernelBits)); });
    return kernel;
}

void GuassianBlurSeperately_2D_BGRA(Pixels dst, Pixels tmp, Pixels src, std::span<const int> kernel) {
    blur<Word>(
        dst, tmp, src, kernel, [](Word word) { return word; }, [](Word word) { return word | kAlphaMask; });
}

void GuassianBlurSeperately_2D_GChannel(Pixels dst, Pixels tmp, Pixels src, std::span<const int> kernel) {
    blur<std::uint8_t>(
        dst, tmp, src, kernel, [](Word word) { return static_cast<std::uint8_t>(word >> 8); },
        [](int green) {
            return pack({green, green, green, 255});
        });
}
