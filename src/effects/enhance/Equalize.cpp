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

/// The lumas in a moving window. Each answer is sought from the one before it, which in a photograph is near.
class SlidingHistogram {
public:
    void add(int luma) {
        ++counts_[luma];
        upToMark_ += luma <= mark_;
        darkest_ = std::min(darkest_, luma);
        brightest_ = std::max(brightest_, luma);
    }
    void remove(int luma) {
        --counts_[luma];
        upToMark_ -= luma <= mark_;
    }

    int countUpTo(int luma) {
        while (mark_ < luma)
            upToMark_ += counts_[++mark_];
        while (mark_ > luma)
            upToMark_ -= counts_[mark_--];
        return upToMark_;
    }
    /// The darkest and the brightest luma. The window must not be empty.
    std::pair<int, int> range() {
        while (counts_[darkest_] == 0)
            ++darkest_;
        while (counts_[brightest_] == 0)
            --brightest_;
        return {darkest_, brightest_};
    }

private:
    std::array<int, 256> counts_{};
    int mark_ = 0;
    int upToMark_ = 0;
    int darkest_ = 255;
    int brightest_ = 0;
};

/// Gives row y its equalised lumas. The histogram holds only the part of each window that is not finished yet.
void equalizeRow(Bytes lumas, int y, int radius, LocalRange range, std::span<int> equalized) {
    const int above = std::min(y, radius);
    const int below = std::min(lumas.height - 1 - y, radius);
    SlidingHistogram ahead;
    for (int x = -radius; x < lumas.width; ++x) {
        if (x + radius < lumas.width) {
            for (int row = y; row <= y + below; ++row)
                ahead.add(lumas.at(x + radius, row));
        }
        if (x < 0)
            continue;

        const int own = lumas.at(x, y);
        const int left = std::min(x, radius);
        const int columns = left + 1 + std::min(lumas.width - 1 - x, radius);
        const int finished = above * columns + left;
        const int rank = ahead.countUpTo(own) + (own >= kFinishedLuma ? finished : 0);
        const auto [darkest, brightest] = ahead.range();
        const int low = finished ? std::min(darkest, kFinishedLuma) : darkest;
        const int high = finished ? std::max(brightest, kFinishedLuma) : brightest;
        const int spread = range == LocalRange::Full ? kStudioRange : high - low;
        equalized[x] = low + rank * spread / ((above + 1 + below) * columns);

        ahead.remove(own);
        if (x >= radius) {
            for (int row = y + 1; row <= y + below; ++row)
                ahead.remove(lumas.at(x - radius, row));
        }
    }
}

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
        std::vector<int> equalized(image.width);
        for (int y = first; y < end; ++y) {
            equalizeRow(lumas, y, radius, range, equalized);
            std::ranges::transform(std::span(image.row(y), image.width), equalized, image.row(y),
                                   [](Word word, int luma) {
                                       Pixel p = unpack(word);
                                       setStudioLuma(p, luma);
                                       return pack(p);
                                   });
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
