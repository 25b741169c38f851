// The picture goes tile by tile through a Fourier transform down its columns. That turns the square kernel into one
// row of weights for each frequency. The sums come back within a millionth of the whole numbers that they stand for.

#include "effects/tiltshift/BellBlur.h"

#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Loops.h"

#include <bit>
#include <complex>
#include <numbers>

namespace effects {
namespace {

constexpr int kTileWidth = 96;

/// Columns of complex numbers, a power of two long. A row holds all its real parts and then all its imaginary parts,
/// so the columns are transformed side by side, which vectorises.
class ComplexColumns {
public:
    ComplexColumns(int columns, int rows) : columns_(columns), rows_(rows), values_(2 * columns * rows) {
        for (int i = 0; i < rows / 2; ++i)
            turns_.push_back(std::polar(1.0, -2 * std::numbers::pi * i / rows));
    }

    int rows() const { return rows_; }
    double* row(int y) { return &values_[2 * columns_ * y]; }
    const double* row(int y) const { return &values_[2 * columns_ * y]; }

    /// Leaves the frequencies in the shuffled order that transformBack expects.
    void transform() {
        for (int gap = rows_ / 2; gap > 0; gap /= 2)
            combineRows(gap, [](Complex a, Complex b, Complex turn) { return std::pair(a + b, times(a - b, turn)); });
    }

    /// Undoes transform, but for a factor of rows().
    void transformBack() {
        for (int gap = 1; gap < rows_; gap *= 2) {
            combineRows(gap, [](Complex a, Complex b, Complex turn) {
                const Complex turned = times(b, std::conj(turn));
                return std::pair(a + turned, a - turned);
            });
        }
    }

private:
    using Complex = std::complex<double>;

    /// The library's product looks out for infinities, and so does not vectorise.
    static Complex times(Complex a, Complex b) {
        return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
    }

    template <class Butterfly>
    void combineRows(int gap, Butterfly butterfly) {
        const int columns = columns_;
        for (int y = 0; y < rows_; ++y) {
            if (y & gap)
                continue;
            double* upper = row(y);
            double* lower = row(y + gap);
            const Complex turn = turns_[y % gap * rows_ / (2 * gap)];
#pragma GCC ivdep
            for (int x = 0; x < columns; ++x) {
                const auto [a, b] = butterfly({upper[x], upper[columns + x]}, {lower[x], lower[columns + x]}, turn);
                upper[x] = a.real();
                upper[columns + x] = a.imag();
                lower[x] = b.real();
                lower[columns + x] = b.imag();
            }
        }
    }

    int columns_;
    int rows_;
    std::vector<double> values_;
    std::vector<Complex> turns_;
};

/// A bell with its columns transformed. It is symmetric, so the weights stay real.
struct BellSpectrum {
    int radius;
    ComplexColumns weights;
    double total = 0;

    BellSpectrum(const Bell& bell, int rows) : radius(static_cast<int>(bell.size()) - 1), weights(radius + 1, rows) {
        for (int j = -radius; j <= radius; ++j) {
            for (int k = -radius; k <= radius; ++k) {
                const double weight = bell[std::abs(j)][std::abs(k)];
                weights.row((j + rows) % rows)[std::abs(k)] = weight / rows;
                total += weight;
            }
        }
        weights.transform();
    }
};

/// A tile with `margin` more pixels all round. Each row is a run of blues, of greens, of reds and of zeros; real
/// weights never mix the real half of a row with the imaginary half.
class Tile {
public:
    Tile(int margin, int rows)
        : margin_(margin), run_(kTileWidth + 2 * margin), colors_(2 * run_, rows), sums_(2 * run_, rows) {}

    void load(Pixels source, int left, int top) {
        for (int y = 0; y < colors_.rows(); ++y) {
            const Word* words = &source.nearest(0, top + y - margin_);
            double* row = colors_.row(y);
            for (int x = 0; x < run_; ++x) {
                const Pixel p = unpack(words[limit_min_max(left + x - margin_, 0, source.width - 1)]);
                row[x] = p.b;
                row[run_ + x] = p.g;
                row[2 * run_ + x] = p.r;
                row[3 * run_ + x] = 0;
            }
        }
        colors_.transform();
    }

    void convolve(const BellSpectrum& bell) {
        const int first = margin_;
        const int end = 4 * run_ - margin_;
        for (int y = 0; y < colors_.rows(); ++y) {
            const double* weights = bell.weights.row(y);
            const double* colors = colors_.row(y);
            double* sums = sums_.row(y);
            std::transform(colors, colors + 4 * run_, sums, [weight = weights[0]](double v) { return weight * v; });
            for (int k = 1; k <= bell.radius; ++k) {
                const double weight = weights[k];
#pragma GCC ivdep
                for (int x = first; x < end; ++x)
                    sums[x] += weight * (colors[x - k] + colors[x + k]);
            }
        }
        sums_.transformBack();
    }

    /// Writes the means to those pixels of the tile that have the level.
    void store(Pixels image, Bytes levels, int level, Divisor divide) const {
        const int run = run_;
        for (int y = 0; y < image.height; ++y) {
            const double* sums = sums_.row(margin_ + y) + margin_;
            const std::uint8_t* levelOf = levels.row(y);
            Word* words = image.row(y);
#pragma GCC ivdep
            for (int x = 0; x < image.width; ++x) {
                const Word mean = pack({divide(sums[x]), divide(sums[run + x]), divide(sums[2 * run + x])});
                words[x] = levelOf[x] == level ? mean | (words[x] & kAlphaMask) : words[x];
            }
        }
    }

private:
    int margin_;
    int run_;
    ComplexColumns colors_;
    ComplexColumns sums_;
};

/// The lowest and the highest level that asks for a blur. The first is the greater when none does.
std::pair<int, int> blurredLevels(Bytes levels) {
    std::uint8_t lowest = 255;
    std::uint8_t highest = 0;
    for (int y = 0; y < levels.height; ++y) {
        for (const std::uint8_t level : std::span(levels.row(y), levels.width)) {
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
    }
    return {std::max<int>(lowest, 1), highest};
}

}  // namespace

void blurByLevel(Pixels source, Bytes levels, std::span<const Bell> bells, Pixels image) {
    const int margin = static_cast<int>(bells.back().size()) - 1;
    const int rows = static_cast<int>(std::bit_ceil(4U * margin));
    const int tileHeight = rows - 2 * margin;
    std::vector<BellSpectrum> spectra;
    for (const Bell& bell : bells)
        spectra.emplace_back(bell, rows);

    const int tilesDown = (image.height + tileHeight - 1) / tileHeight;
    forEachBand(tilesDown, image.width * tileHeight, [=, &spectra](int first, int end) {
        Tile tile(margin, rows);
        for (int top = first * tileHeight; top < end * tileHeight; top += tileHeight) {
            for (int left = 0; left < image.width; left += kTileWidth) {
                const auto cut = [=](auto plane) { return plane.part(left, top, left + kTileWidth, top + tileHeight); };
                const auto [lowest, highest] = blurredLevels(cut(levels));
                if (lowest <= highest)
                    tile.load(source, left, top);
                for (int level = lowest; level <= highest; ++level) {
                    tile.convolve(spectra[level - 1]);
                    tile.store(cut(image), cut(levels), level, Divisor(spectra[level - 1].total));
                }
            }
        }
    });
}

}  // namespace effects
