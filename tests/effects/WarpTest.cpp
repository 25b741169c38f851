#include "effects/pixels/Loops.h"
#include "effects/support/Model.h"
#include "effects/tiltshift/BellBlur.h"
#include "effects/warp/SourceMap.h"

#include <cmath>

namespace effects {
namespace {

/// Blue tells the column that a pixel came from, and green the row.
Picture places(int width, int height) {
    return {width, height, [](int x, int y) { return Pixel{x, y, 100, 255}; }};
}

TEST(Strokes, GiveTheirValuesOnAFlatAreaAndOnItsRing) {
    constexpr Pixel kFlat{60, 100, 140, 255};
    const struct {
        int id;
        Pixel inside, side, top;
    } cases[] = {
        {1026, kFlat, kFlat, kFlat},
        {1027, kFlat, kFlat, kFlat},
        {1028, opaqueGrey(230), kFlat, kFlat},
        {1029, opaqueGrey(50), opaqueGrey(0), opaqueGrey(0)},
        {1038, opaqueGrey(255), kFlat, kFlat},
        {1039, {225, 237, 242, 255}, opaqueGrey(0), opaqueGrey(0)},
        {1040, {196, 208, 220, 255}, opaqueGrey(0), kFlat},
        {1044, opaqueGrey(234), kFlat, kFlat},
        {1045, {120, 200, 255, 255}, kFlat, kFlat},
        {1046, {120, 205, 246, 255}, {127, 215, 255, 255}, {127, 215, 255, 255}},
        {1051, {89, 118, 138, 255}, kFlat, kFlat},
        {1052, {71, 199, 255, 255}, kFlat, kFlat},
        {1053, opaqueGrey(0), opaqueGrey(255), opaqueGrey(255)},
    };
    for (const auto& [id, inside, side, top] : cases) {
        SCOPED_TRACE(id);
        const Picture result = after(id, Picture(5, 5, kFlat));
        EXPECT_EQ(result.at(3, 2), inside);
        EXPECT_EQ(result.at(4, 2), side);
        EXPECT_EQ(result.at(2, 0), top);
        EXPECT_EQ(after(id, Picture::noise(2, 9)), Picture::noise(2, 9));
    }
}

TEST(Strokes, WeighTheNeighboursOfOneBrightPixel) {
    const Picture dot(7, 7, [](int x, int y) { return opaqueGrey(x == 3 && y == 3 ? 132 : 100); });
    const struct {
        int id, centre, beside, diagonal;
    } cases[] = {
        {1026, 255, 68, 68}, {1027, 108, 104, 102}, {1028, 230, 198, 198}, {1029, 50, 64, 64}, {1045, 255, 150, 165}};
    for (const auto& [id, centre, beside, diagonal] : cases) {
        const Picture result = after(id, dot);
        EXPECT_EQ((Pixel{result.at(3, 3).g, result.at(2, 3).g, result.at(4, 4).g}), (Pixel{centre, beside, diagonal}))
            << id;
    }
}

TEST(OilPaint, TakesTheMeanOfTheFirstCommonestLevel) {
    for (const Picture& picture : {Picture::noise(37, 11), Picture::photograph(60, 40)}) {
        EXPECT_EQ(after(1043, picture), recolored(picture, [&](int x, int y) {
                      std::array<WeightedMean, 175> levels;
                      forWindow(picture, x, y, 2, 2, [&](int i, int j) {
                          levels[grey8(picture.at(i, j)) * 175 >> 8].add(picture.at(i, j));
                      });
                      return std::ranges::max_element(levels, {}, &WeightedMean::total)->value();
                  }));
    }
}

TEST(Jitter, OilStaysNearAndSparesTheBorder) {
    const Picture original = places(30, 30);
    const Picture result = after(1025, original);
    EXPECT_NE(result, original);
    forWindow(result, 0, 0, 30, 30, [&](int x, int y) {
        const int reach = std::min({x, y, 29 - x, 29 - y}) < 5 ? 0 : 5;
        EXPECT_LE(std::max(std::abs(result.at(x, y).b - x), std::abs(result.at(x, y).g - y)), reach);
    });
}

TEST(Warps, AtTheirWeakestChangeNothing) {
    for (const auto& [id, scalar] : {std::pair{1025, 9}, {1031, 1}, {1037, 0}}) {
        const Instance effect = createInstance(id);
        Picture picture = places(40, 30);
        picture.run(effect);
        set(effect, kAmeScalar, scalar);
        picture = places(40, 30);
        picture.run(effect);
        EXPECT_EQ(picture, places(40, 30)) << id;
    }
}

TEST(SourceMap, SamplesBilinearlyAndClampsToTheEdge) {
    for (const QSize size : {QSize(150, 9), QSize(1, 7), QSize(7, 1)}) {
        Picture source = Picture::noise(size.width(), size.height());
        const auto pointOf = [](int x, int y) { return AME_FLOATPOS{x * 1.375F - 2, y * 1.625F - 1}; };
        std::vector<MapEntry> map;
        forWindow(source, 0, 0, size.width(), size.height(),
                  [&](int x, int y) { map.push_back(MapEntry::at(pointOf(x, y), size.width(), size.height())); });
        Picture result = source;
        remap(source.pixels(), {map.data(), size.width(), size.height()}, result.pixels());

        EXPECT_EQ(result, recolored(source, [&](int x, int y) {
                      const int across = toInt(pointOf(x, y).aX * 8), down = toInt(pointOf(x, y).aY * 8);
                      WeightedMean mean;
                      for (const int i : {0, 1}) {
                          for (const int j : {0, 1}) {
                              mean.add(nearestOf(source, (across >> 3) + i, (down >> 3) + j),
                                       (i ? across & 7 : 8 - (across & 7)) * (j ? down & 7 : 8 - (down & 7)));
                          }
                      }
                      return mean.value();
                  }));
    }
}

TEST(Lenses, FetchFromWhereTheirRulesSay) {
    const struct {
        int id;
        QPoint pixel, source;
    } cases[] = {
        {1032, {110, 60}, {110, 60}}, {1032, {150, 60}, {110, 60}}, {1033, {0, 0}, {0, 0}}, {1033, {100, 60}, {89, 60}},
        {1034, {80, 60}, {80, 60}},   {1034, {100, 60}, {102, 60}}, {1035, {0, 0}, {0, 0}}, {1035, {90, 60}, {82, 69}},
        {1054, {80, 60}, {80, 60}},   {1054, {110, 60}, {102, 60}},
    };
    for (const auto& [id, pixel, source] : cases)
        EXPECT_EQ(after(id, places(160, 120)).at(pixel.x(), pixel.y()), (Pixel{source.x(), source.y(), 100, 255}))
            << id;

    const Picture fisheye = after(1054, Picture(160, 120, Pixel{200, 200, 200, 7}));
    EXPECT_EQ(fisheye.at(138, 60), (Pixel{39, 39, 39, 7}));
    EXPECT_EQ(fisheye.at(141, 60), opaqueGrey(0));
}

TEST(Warps, RebuildTheirMapWhenTheirOwnCentreMoves) {
    for (const auto& [id, type] : {std::pair{1035, kAmeCenter}, {1041, kAmeTiltPosition}}) {
        const auto runAt = [type = type](const Instance& effect, AME_POS centre) {
            Picture picture = Picture::noise(80, 60);
            set(effect, type, centre);
            picture.run(effect);
            return picture;
        };
        const Instance kept = createInstance(id);
        const Picture centred = runAt(kept, {50, 50});
        const Picture moved = runAt(createInstance(id), {20, 10});
        EXPECT_NE(moved, centred);
        EXPECT_EQ(runAt(kept, {20, 10}), moved) << id;
    }
}

TEST(Lenses, ExplosionEqualsTakingEverySample) {
    constexpr int kWidth = 400, kSamples = 50 * kWidth / 256;
    constexpr int kStep = kSamples * 65536 / ((kSamples - 1) * kWidth);
    const Picture picture = Picture::noise(kWidth, 6);
    EXPECT_EQ(after(1042, picture), recolored(picture, [&](int x, int y) {
                  WeightedMean mean;
                  for (int k = 0; k < kSamples; ++k) {
                      const int scale = (65536 - k * kStep) >> 8;
                      mean.add(nearestOf(picture, 200 + (scale * (x - 200) >> 8), 3 + (scale * (y - 3) >> 8)));
                  }
                  return mean.value();
              }));
}

TEST(FocusBlur, BandEqualsTheWholeKernelAndRefusesToCoverEverything) {
    constexpr int kLevels = 5, kHalfWidth = 6, kReach = 20 - kHalfWidth;
    const Picture picture = Picture::noise(21, 40);
    Picture expected = recolored(picture, [&](int x, int y) {
        const int level = kLevels * (std::abs(y - 20) - kHalfWidth) / kReach;
        if (level <= 0)
            return picture.at(x, y);
        const double spread = 3.0 * level / kLevels + 1;
        WeightedMean mean;
        for (int j = -level; j <= level; ++j) {
            for (int k = -level; k <= level; ++k)
                mean.add(nearestOf(picture, x + k, y + j),
                         toInt(std::exp(-3 * (j * j + k * k) / (4 * spread * level * level)) * 4096));
        }
        return mean.value();
    });
    EXPECT_EQ(after(1049, picture), after(64, expected));

    for (const int id : {1049, 1050}) {
        const Instance effect = createInstance(id);
        set(effect, kAmeTiltRadius, 150);
        Picture untouched = picture;
        EXPECT_EQ(untouched.run(effect), kAmeFailed);
        EXPECT_EQ(untouched, picture);
    }
}

TEST(FocusBlur, LevelsStayExactAcrossTilesAndOnFlatColour) {
    // Weights without a pattern, so that nothing can be gained by taking a bell for a product of two lines.
    std::vector<Bell> bells;
    for (const int radius : {1, 4, 10}) {
        Bell& bell = bells.emplace_back(radius + 1);
        for (int i = 0; i < (radius + 1) * (radius + 1); ++i)
            bell[i / (radius + 1)].push_back(4096 - i * i * 37 % 1500);
    }
    constexpr int kWidth = 110, kHeight = 50;
    std::vector<std::uint8_t> storage(kWidth * kHeight);
    const Bytes levels(storage.data(), kWidth, kHeight);
    forEachElement(levels, [](std::uint8_t& level, int x, int y) { level = (x / 7 + y / 5) % 4; });

    for (Picture source : {Picture::noise(kWidth, kHeight), Picture(kWidth, kHeight, Pixel{255, 0, 77, 9})}) {
        const Picture expected = recolored(source, [&](int x, int y) {
            if (levels.at(x, y) == 0)
                return source.at(x, y);
            const Bell& bell = bells[levels.at(x, y) - 1];
            const int radius = static_cast<int>(bell.size()) - 1;
            WeightedMean mean;
            for (int j = -radius; j <= radius; ++j) {
                for (int k = -radius; k <= radius; ++k)
                    mean.add(nearestOf(source, x + k, y + j), bell[std::abs(j)][std::abs(k)]);
            }
            return mean.value();
        });
        Picture picture = source;
        blurByLevel(source.pixels(), levels, bells, picture.pixels());
        EXPECT_EQ(picture, expected);
    }
}

TEST(Strokes, SketchBGoesThroughTheStatedPointsOfItsCurve) {
    // On white, each grey is lifted to one point of the curve.
    for (const auto& [grey, expected] : {std::pair{40, 0}, {87, 27}, {117, 58}, {152, 102}, {195, 168}, {228, 224}}) {
        Picture picture(3, 3, opaqueGrey(255));
        picture.pixels().at(1, 1) = pack(opaqueGrey(grey));
        EXPECT_EQ(after(1038, picture).at(1, 1), opaqueGrey(expected)) << grey;
    }
}

TEST(Fire, BurnsAlongTheChosenEdgeAndSparesTheFirstRow) {
    for (const int direction : {0, 1}) {
        const Instance effect = createInstance(1037);
        set(effect, kAmeDirection, direction);
        Picture picture(200, 100);
        picture.run(effect);
        const auto glowOfRow = [&](int y) {
            WeightedMean mean;
            forWindow(picture, 0, y, 200, 0, [&](int i, int j) { mean.add(picture.at(i, j)); });
            return mean.sum.r;
        };
        EXPECT_GT(glowOfRow(direction ? 2 : 98), 0);
        EXPECT_EQ(glowOfRow(direction ? 98 : 2), 0);
        EXPECT_EQ(glowOfRow(0), 0);
    }
}

}  // namespace
}  // namespace effects
