#include "effects/enhance/Equalize.h"

#include "effects/core/Instance.h"
#include "effects/curves/Curves.h"
#include "effects/enhance/StudioLuma.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Histogram.h"

#include <span>

using namespace effects;

namespace {

constexpr int kFinishedLuma = 205;
constexpr int kSmallestTile = 16;
constexpr int kUsualTiles = 8;

/// For each pixel of one row, the lumas of its window that do not come before it. Comparing whole rows of bytes at a
/// time is quicker, at the radii in use, than a sliding histogram that must be summed for every pixel.
struct WindowsAhead {
    std::vector<std::uint16_t> notBrighter;
    std::vector<std::uint8_t> darkest;
    std::vector<std::uint8_t> brightest;

    void measure(Bytes lumas, int y, int radius) {
        notBrighter.assign(lumas.width, 0);
        darkest.assign(lumas.width, kStudioWhite);
        brightest.assign(lumas.width, kStudioBlack);
        const std::uint8_t* own = lumas.row(y);
        std::uint16_t* count = notBrighter.data();
        std::uint8_t* low = darkest.data();
        std::uint8_t* high = brightest.data();
        for (int row = y; row <= std::min(y + radius, lumas.height - 1); ++row) {
            const std::uint8_t* others = lumas.row(row);
            for (int dx = row == y ? 0 : -radius; dx <= radius; ++dx) {
                const int end = lumas.width - std::max(dx, 0);
#pragma GCC ivdep
                for (int x = std::max(-dx, 0); x < end; ++x) {
                    const std::uint8_t other = others[x + dx];
                    count[x] += other <= own[x];
                    low[x] = std::min(low[x], other);
                    high[x] = std::max(high[x], other);
                }
            }
        }
    }
};

/// Cuts every bin to four times the even share, and spreads what was cut over the rest.
void limitContrast(std::span<std::int64_t> bins, std::int64_t area) {
    const std::int64_t limit = 4 * (area / std::ssize(bins));
    std::int64_t excess = 0;
    std::int64_t open = std::ssize(bins);
    for (auto& bin : bins) {
        if (bin > limit) {
            excess += bin - limit;
            bin = limit;
            --open;
        }
    }
    for (int round = 0; round < 2 && open > 0 && excess > 0; ++round) {
        const std::int64_t step = excess / open;
        for (auto& bin : bins) {
            const std::int64_t added = std::min(step, limit - bin);
            open -= added < step;
            excess -= added;
            bin += added;
        }
    }
}

Curve tileMapping(Bytes tile, int top, int bottom) {
    Histogram histogram = histogramOf(tile, std::identity{});
    const std::int64_t area = std::max<std::int64_t>(areaOf(tile), 1);
    limitContrast(std::span(histogram.counts).subspan(bottom, top - bottom + 1), area);
    std::int64_t running = 0;
    return makeCurve([&](int v) {
        running += histogram.counts[v];
        return bottom + static_cast<int>((top - bottom) * running / area);
    });
}

/// The rows or columns between the centres of two tiles.
struct Stretch {
    int start;
    int length;
    int tileBefore;
    int tileAfter;
};

std::vector<Stretch> stretchesOf(int length, int tiles, int tileLength) {
    const int lastTile = std::max(length - (tiles - 1) * tileLength, 0);
    std::vector<Stretch> stretches;
    for (int i = 0, start = 0; i <= tiles; ++i) {
        const int before = i == 0 ? 0 : i == tiles ? lastTile : tileLength;
        const int after = i == tiles ? 0 : i == tiles - 1 ? lastTile : tileLength;
        stretches.push_back({start, (before + after) / 2, std::max(i - 1, 0), std::min(i, tiles - 1)});
        start += stretches.back().length;
    }
    return stretches;
}

/// Maps the greys through the four curves, each weighing the more the nearer its corner is.
void mapBetween(Bytes patch, const Curve& topLeft, const Curve& topRight, const Curve& bottomLeft,
                const Curve& bottomRight) {
    const Divisor byArea(static_cast<double>(areaOf(patch)));
    forEachRow(patch, [&, patch, byArea](int y) {
        const Curve left = makeCurve([&](int v) { return y * bottomLeft[v] + (patch.height - y) * topLeft[v]; });
        const Curve right = makeCurve([&](int v) { return y * bottomRight[v] + (patch.height - y) * topRight[v]; });
        std::uint8_t* row = patch.row(y);
        for (std::int64_t x = 0; x < patch.width; ++x)
            row[x] = byArea(static_cast<double>((patch.width - x) * left[row[x]] + x * right[row[x]]));
    });
}

Bytes lumaPlane(Pixels image, AME_BUFFER& buffer) {
    const Bytes lumas = scratchPlane<std::uint8_t>(buffer, image.width, image.height);
    if (lumas)
        extractPlane(image, lumas, studioLuma);
    return lumas;
}

}  // namespace

int HistEqualLHE(Pixels image, int radius, LocalRange range) {
    if (radius <= 0)
        return radius < 0 ? kAmeOutOfRange : kAmeOk;
    AME_BUFFER buffer;
    const Bytes lumas = lumaPlane(image, buffer);
    if (!lumas)
        return kAmeNoWorkBuffer;

    forEachBand(image.height, image.width, [=](int first, int end) {
        WindowsAhead ahead;
        for (int y = first; y < end; ++y) {
            ahead.measure(lumas, y, radius);
            const int above = std::min(y, radius);
            const int rows = above + 1 + std::min(image.height - 1 - y, radius);
#pragma GCC ivdep
            for (int x = 0; x < image.width; ++x) {
                const int left = std::min(x, radius);
                const int columns = left + 1 + std::min(image.width - 1 - x, radius);
                const int finished = above * columns + left;
                const int rank = ahead.notBrighter[x] + (lumas.at(x, y) >= kFinishedLuma ? finished : 0);
                const int low = std::min<int>(ahead.darkest[x], finished ? kFinishedLuma : kStudioWhite);
                const int high = std::max<int>(ahead.brightest[x], finished ? kFinishedLuma : kStudioBlack);
                const int spread = range == LocalRange::Full ? kStudioRange : high - low;
                Pixel p = unpack(image.at(x, y));
                setStudioLuma(p, low + quotient(rank * spread, rows * columns));
                image.at(x, y) = pack(p);
            }
        }
    });
    return kAmeOk;
}

int ClaheYchannel(Pixels image) {
    const int across = std::min(image.width / kSmallestTile, kUsualTiles);
    const int down = std::min(image.height / kSmallestTile, kUsualTiles);
    if (across <= 2 || down <= 2)
        return kAmeOutOfRange;
    AME_BUFFER buffer;
    const Bytes lumas = lumaPlane(image, buffer);
    if (!lumas)
        return kAmeNoWorkBuffer;
    const int status = ClaheGray(lumas, across, down, kStudioWhite, kStudioBlack);
    if (status == kAmeOk)
        forEachPixel(image, [=](Pixel& p, int x, int y) { setStudioLuma(p, lumas.at(x, y)); });
    return status;
}

int ClaheGray(Bytes plane, int tilesAcross, int tilesDown, int top, int bottom) {
    const auto usable = [](int tiles) { return tiles >= 2 && tiles <= 16 ? tiles : kUsualTiles; };
    const int across = usable(tilesAcross);
    const int down = usable(tilesDown);
    const int tileWidth = (plane.width + across - 1) / across;
    const int tileHeight = (plane.height + down - 1) / down;
    if (tileWidth < kSmallestTile || tileHeight < kSmallestTile)
        return kAmeOutOfRange;

    std::vector<Curve> mappings;
    for (int y = 0; y < down * tileHeight; y += tileHeight) {
        for (int x = 0; x < across * tileWidth; x += tileWidth)
            mappings.push_back(tileMapping(plane.part(x, y, x + tileWidth, y + tileHeight), top, bottom));
    }
    for (const Stretch& rows : stretchesOf(plane.height, down, tileHeight)) {
        const Curve* upper = &mappings[rows.tileBefore * across];
        const Curve* lower = &mappings[rows.tileAfter * across];
        for (const auto& [start, length, left, right] : stretchesOf(plane.width, across, tileWidth)) {
            if (const Bytes patch = plane.part(start, rows.start, start + length, rows.start + rows.length))
                mapBetween(patch, upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return kAmeOk;
}
