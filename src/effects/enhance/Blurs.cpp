#include "effects/enhance/Blurs.h"

#include "effects/enhance/Looks.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Gaussian.h"
#include "effects/pixels/Sums.h"

#include <numeric>
#include <span>

using namespace effects;

namespace {

constexpr auto halfway = [](int, int a, int b) { return (a + b) >> 1; };

int windowLength(int centre, int radius, int length) {
    return std::min(centre + radius, length - 1) - std::max(centre - radius, 0) + 1;
}

/// Calls blur(a scratch picture of the same size) once the radius has been checked.
template <class Blur>
int withScratch(Pixels image, int radius, Blur blur) {
    if (radius <= 0)
        return radius < 0 ? kAmeOutOfRange : kAmeOk;
    AME_BUFFER buffer;
    const Pixels scratch = scratchPlane<Word>(buffer, image.width, image.height);
    if (!scratch)
        return kAmeNoWorkBuffer;
    blur(scratch);
    return kAmeOk;
}

void meanAlongRows(Pixels from, Pixels to, int radius) {
    const int width = from.width;
    forEachBand(from.height, width, [=](int first, int end) {
        // Entry x + radius + 1 is the sum up to column x, and the ends are level, so no window needs clipping.
        ColorSums before(width + 2 * radius + 1);
        for (int y = first; y < end; ++y) {
            const Word* source = from.row(y);
            Pixel sum;
            for (int x = 0; x < width + radius; ++x) {
                sum.apply(std::plus{}, unpack(x < width ? source[x] : 0));
                before.set(x + radius + 1, sum);
            }
            Word* row = to.row(y);
#pragma GCC ivdep
            for (int x = 0; x < width - 1; ++x) {
                const int count = windowLength(x, radius, width);
                Pixel p = before[x + 2 * radius + 1];
                p.apply([=](int right, int left) { return quotient(right - left, count); }, before[x]);
                row[x] = pack(p);
            }
            row[width - 1] = source[width - 1];
        }
    });
}

void meanDownColumns(Pixels from, Pixels to, int radius) {
    forEachBand(from.height, from.width, [=](int first, int end) {
        ColorSums sums(from.width);
        const auto addRow = [&](int y, int sign) {
            if (y >= 0 && y < from.height)
                sums.addRun(0, from.width, sign, [row = from.row(y)](int x) { return unpack(row[x]); });
        };
        for (int y = first - radius; y < first + radius; ++y)
            addRow(y, 1);
        for (int y = first; y < end; ++y) {
            addRow(y + radius, 1);
            const int count = windowLength(y, radius, from.height);
            sums.storeRun(to.row(y), 0, from.width, [=](int sum, int) { return quotient(sum, count); });
            addRow(y - radius, -1);
        }
    });
}

/// Smears the first `count` places of `lines` lines side by side; at(line, place) is a word of the picture.
template <class At>
void smear(int lines, int length, int count, int radius, At at) {
    forEachBand(lines, length, [=](int first, int end) {
        ColorSums sums(end - first);
        const auto addPlace = [&](int place, int sign) {
            if (place >= 0 && place < length)
                sums.addRun(0, end - first, sign, [&](int line) { return unpack(at(first + line, place)); });
        };
        for (int place = 0; place < radius; ++place)
            addPlace(place, 1);
        for (int place = 0; place < count; ++place) {
            addPlace(place + radius, 1);
            const int window = windowLength(place, radius, length);
#pragma GCC ivdep
            for (int line = 0; line < end - first; ++line) {
                Word& word = at(first + line, place);
                Pixel p = unpack(word);
                p.apply([=](int, int sum) { return quotient(sum, window); }, sums[line]);
                sums.add(line, unpack(word), -1);
                sums.add(line, p, 1);
                word = pack(p);
            }
            addPlace(place - radius, -1);
        }
    });
}

/// For each place of a line, divides by the weights that fall inside the line.
std::vector<Divisor> weightsInside(std::span<const int> bell, int length) {
    std::vector<int> upTo(bell.size());
    std::partial_sum(bell.begin(), bell.end(), upTo.begin());
    const int radius = static_cast<int>(bell.size()) - 1;
    std::vector<Divisor> divisors;
    divisors.reserve(length);
    for (int i = 0; i < length; ++i)
        divisors.emplace_back(upTo[std::min(i, radius)] + upTo[std::min(length - 1 - i, radius)] - bell[0]);
    return divisors;
}

/// Sums the rows tap(-radius) to tap(radius). The two of a pair share a weight, so they are added first.
template <class Tap>
void convolve(ColorSums& sums, int width, std::span<const int> bell, Tap tap) {
    sums.clear();
    sums.addRun(0, width, bell[0], [row = tap(0)](int x) { return unpack(row[x]); });
    for (int k = 1; k < std::ssize(bell); ++k) {
        sums.addRun(0, width, bell[k], [before = tap(-k), after = tap(k)](int x) {
            Pixel pair = unpack(before[x]);
            pair.apply(std::plus{}, unpack(after[x]));
            return pair;
        });
    }
}

/// Gives `to` the blurred colours of `from`. Each row goes through both passes while it is in the cache.
void gaussBlur(Pixels from, Pixels to, int radius) {
    const int width = from.width;
    const std::vector<int> bell = halfBell(radius);
    const std::vector<Divisor> ofRow = weightsInside(bell, from.height);
    const std::vector<Divisor> ofColumn = weightsInside(bell, width);
    const std::vector<Word> outside(width);
    forEachBand(from.height, width, [&, from, to, width, radius](int first, int end) {
        ColorSums sums(width);
        std::vector<Word> padded(width + 2 * radius);
        Word* line = padded.data() + radius;
        for (int y = first; y < end; ++y) {
            convolve(sums, width, bell,
                     [&](int k) -> const Word* { return from.contains(0, y + k) ? from.row(y + k) : outside.data(); });
            sums.storeRun(line, 0, width, [divide = ofRow[y]](int sum, int) { return divide(sum); });
            convolve(sums, width, bell, [=](int k) { return line + k; });
            sums.storeRun(to.row(y), 0, width, [divide = ofColumn.data()](int sum, int x) { return divide[x](sum); });
        }
    });
}

}  // namespace

int ImageMeanBlurStandard(Pixels image, int radius) {
    return withScratch(image, radius, [=](Pixels scratch) {
        meanAlongRows(image, scratch, radius);
        meanDownColumns(scratch, image, radius);
    });
}

int ImageMeanBlurAdd(Pixels image, int radius) {
    if (radius < 0)
        return kAmeOutOfRange;
    smear(image.height, image.width, image.width - 1, radius, [=](int y, int x) -> Word& { return image.at(x, y); });
    smear(image.width, image.height, image.height, radius, [=](int x, int y) -> Word& { return image.at(x, y); });
    return kAmeOk;
}

int ImageAverageBlurWithInterval(Pixels image, int radius) {
    const auto between = [](Word& word, Word a, Word b) {
        Pixel p = unpack(word);
        p.apply(halfway, unpack(a), unpack(b));
        word = pack(p);
    };
    return withScratch(image, radius, [=](Pixels scratch) {
        meanAlongRows(image, scratch, radius);
        forEachRow(scratch, [=](int y) {
            Word* row = scratch.row(y);
            for (int x = 1; x < scratch.width - 1; x += 2)
                between(row[x], row[x - 1], row[x + 1]);
        });
        meanDownColumns(scratch, image, radius);
        forEachRow(image, [=](int y) {
            if (y % 2 == 0)
                return;
            const bool last = y == image.height - 1;
            const Word* above = last ? scratch.row(y) : image.row(y - 1);
            const Word* below = last ? scratch.row(y) : image.row(y + 1);
            for (int x = 0; x < image.width; ++x)
                between(image.at(x, y), above[x], below[x]);
        });
    });
}

int GaussBlurBGRA(Pixels image, int radius) {
    return withScratch(image, radius, [=](Pixels copy) {
        copyPixels(image, copy);
        gaussBlur(copy, image, radius);
    });
}

int HighPassByGauss(Pixels image, int radius) {
    return withScratch(image, std::max(radius, 0), [=](Pixels blurred) {
        copyPixels(image, blurred);
        gaussBlur(image, blurred, radius);
        blendChannels(image, blurred, [](int sharp, int soft) { return clampByte(sharp - soft + 128); });
    });
}
