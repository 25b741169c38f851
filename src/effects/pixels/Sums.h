#pragma once

#include "effects/pixels/Pixel.h"

#include <vector>

namespace effects {

/// A row of colour sums, each channel in an array of its own so that loops along the row are vectorised.
class ColorSums {
public:
    explicit ColorSums(int length) : length_(length), values_(3 * length_) {}

    void clear() { std::ranges::fill(values_, 0); }
    Pixel operator[](std::ptrdiff_t i) const { return {values_[i], values_[length_ + i], values_[2 * length_ + i]}; }
    void set(std::ptrdiff_t i, const Pixel& sum) {
        values_[i] = sum.b;
        values_[length_ + i] = sum.g;
        values_[2 * length_ + i] = sum.r;
    }
    void add(std::ptrdiff_t i, const Pixel& p, int weight) {
        values_[i] += weight * p.b;
        values_[length_ + i] += weight * p.g;
        values_[2 * length_ + i] += weight * p.r;
    }
    /// Adds weight * the Pixel colorAt(i) to the sums from `first` up to `end`.
    template <class ColorAt>
    void addRun(int first, int end, int weight, ColorAt colorAt) {
#pragma GCC ivdep
        for (int i = first; i < end; ++i)
            add(i, colorAt(i), weight);
    }
    /// Gives the words of `row` from `first` up to `end` the colour finish(sum of a channel, i). Keeps alpha.
    template <class Finish>
    void storeRun(Word* row, int first, int end, Finish finish) const {
#pragma GCC ivdep
        for (int i = first; i < end; ++i) {
            Pixel p = (*this)[i];
            p.apply([&](int sum) { return finish(sum, i); });
            row[i] = pack(p) | (row[i] & kAlphaMask);
        }
    }

private:
    std::ptrdiff_t length_;
    std::vector<int> values_;
};

}  // namespace effects
