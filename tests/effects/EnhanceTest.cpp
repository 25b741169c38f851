// The blurs and equalisers, and the enhancement, black-and-white and HDR looks that are made of them.

#include "effects/enhance/Adjustments.h"
#include "effects/enhance/Blurs.h"
#include "effects/enhance/Equalize.h"
#include "effects/enhance/StudioLuma.h"
#include "effects/support/Model.h"

#include <cmath>

namespace effects {
namespace {

Picture blurred(int (*blur)(Pixels, int), Picture picture, int radius) {
    EXPECT_EQ(blur(picture.pixels(), radius), kAmeOk);
    return picture;
}

Pixel boxMean(const Picture& picture, int x, int y, int across, int down) {
    WeightedMean mean;
    forWindow(picture, x, y, across, down, [&](int i, int j) { mean.add(picture.at(i, j)); });
    return mean.value();
}

Picture greyRamp() {
    return {256, 1, [](int x, int) { return opaqueGrey(x); }};
}

TEST(Blurs, BoxBlursEqualTheirWindows) {
    for (const auto& [original, radius] : {std::pair{Picture::noise(23, 14), 3}, {Picture::noise(4, 5), 6}}) {
        const int r = radius, lastX = original.width() - 1, lastY = original.height() - 1;
        const Picture& picture = original;
        const auto alongRow = [&](int x, int y) { return boxMean(picture, x, y, x == lastX ? 0 : r, 0); };
        const Picture rows = recolored(picture, alongRow);
        EXPECT_EQ(blurred(ImageMeanBlurStandard, picture, r),
                  recolored(rows, [&](int x, int y) { return boxMean(rows, x, y, 0, r); }));

        const auto halfway = [](Pixel a, const Pixel& b) {
            a.apply([](int one, int other) { return (one + other) / 2; }, b);
            return a;
        };
        const Picture evenColumns = recolored(picture, [&](int x, int y) {
            return x % 2 && x < lastX ? halfway(alongRow(x - 1, y), alongRow(x + 1, y)) : alongRow(x, y);
        });
        const auto down = [&](int x, int y) { return boxMean(evenColumns, x, y, 0, y % 2 ? 0 : r); };
        EXPECT_EQ(blurred(ImageAverageBlurWithInterval, picture, r), recolored(picture, [&](int x, int y) {
                      return y % 2 && y < lastY ? halfway(down(x, y - 1), down(x, y + 1)) : down(x, y);
                  }));

        Picture smeared = picture;
        for (const bool across : {true, false}) {
            forWindow(picture, 0, 0, lastX - across, lastY, [&](int x, int y) {
                Pixel p = smeared.at(x, y);
                p.setColor(boxMean(smeared, x, y, across ? r : 0, across ? 0 : r));
                smeared.pixels().at(x, y) = pack(p);
            });
        }
        EXPECT_EQ(blurred(ImageMeanBlurAdd, picture, r), smeared);
    }
    EXPECT_EQ(ImageMeanBlurStandard(Picture(2, 2).pixels(), -1), kAmeOutOfRange);
}

TEST(Blurs, GaussianRenormalisesAtTheEdgeAndDenoiseCoversEveryRow) {
    const Picture picture = Picture::noise(19, 12);
    for (const int radius : {2, 15}) {
        const auto pass = [radius](const Picture& from, int across, int down) {
            return recolored(from, [&](int x, int y) {
                const double sigma = radius / 3.0;
                WeightedMean mean;
                forWindow(from, x, y, across, down, [&](int i, int j) {
                    const int k = i - x + j - y;
                    mean.add(from.at(i, j),
                             toInt(65536 * std::exp(-k * k / (2 * sigma * sigma)) / (sigma * 2.5066283)));
                });
                return mean.value();
            });
        };
        EXPECT_EQ(radius == 2 ? after(110, picture) : blurred(GaussBlurBGRA, picture, radius),
                  pass(pass(picture, 0, radius), radius, 0));
    }
}

TEST(Blurs, TheSharpnessSliderGoesFromTheBlurToTheDeblurredPicture) {
    const Picture original = Picture::noise(30, 20);
    const Instance effect = createInstance(127);
    for (const auto& [scalar, expected] :
         {std::pair{0, blurred(ImageMeanBlurStandard, original, 6)}, {50, original}, {75, after(112, original)}}) {
        Picture picture = original;
        set(effect, kAmeScalar, scalar);
        EXPECT_EQ(picture.run(effect), kAmeOk);
        EXPECT_EQ(picture, expected) << scalar;
    }
}

TEST(Equalize, CloudsEqualAPassInReadingOrder) {
    const Picture picture = Picture::noise(41, 17);
    for (const int id : {88, 89}) {
        Picture lumas = recolored(picture, [&](int x, int y) { return opaqueGrey(studioLuma(picture.at(x, y))); });
        Picture expected = picture;
        forWindow(picture, 0, 0, 41, 17, [&](int x, int y) {
            std::vector<int> window;
            forWindow(picture, x, y, 5, 5, [&](int i, int j) { window.push_back(lumas.at(i, j).b); });
            const auto [low, high] = std::ranges::minmax(window);
            const auto rank = std::ranges::count_if(window, [&](int luma) { return luma <= lumas.at(x, y).b; });
            Pixel p = picture.at(x, y);
            setStudioLuma(p, low + static_cast<int>(rank * (id == 88 ? high - low : 219) / std::ssize(window)));
            expected.pixels().at(x, y) = pack(p);
            lumas.pixels().at(x, y) = 205;
        });
        EXPECT_EQ(after(id, picture), expected) << id;
    }
}

TEST(Equalize, ClaheLimitsContrastAndBlendsBetweenTileCentres) {
    // Each tile has 880 equal pixels: 16 stay in their bin, and 3 go to each of the others.
    std::vector<std::uint8_t> greys(80 * 44);
    for (int i = 0; i < std::ssize(greys); ++i)
        greys[i] = i % 80 < 40 ? 100 : 200;
    const Bytes plane(greys.data(), 80, 44);
    ASSERT_EQ(ClaheGray(plane, 2, 2, 235, 16), kAmeOk);
    const auto mapped = [](int upTo) { return 16 + 219 * upTo / 880; };
    EXPECT_EQ(plane.at(0, 0), mapped(84 * 3 + 16));
    EXPECT_EQ(plane.at(79, 43), mapped(184 * 3 + 16));
    EXPECT_EQ(plane.at(30, 20), (30 * mapped(84 * 3 + 16) + 10 * mapped(85 * 3)) / 40);

    Picture narrow = Picture::photograph(47, 90);
    EXPECT_EQ(ClaheYchannel(narrow.pixels()), kAmeOutOfRange);
    EXPECT_EQ(after(90, narrow), after(119, narrow));
}

TEST(Adjustments, AutoLevelsFindTheEndsAndSplitAFlatPicture) {
    Picture ramp = greyRamp();
    int low = 0, high = 0;
    ASSERT_EQ(ImageAdjustAuto(ramp.pixels(), 10, &low, &high), kAmeOk);
    EXPECT_EQ(std::pair(low, high), std::pair(12, 243));
    EXPECT_EQ(ramp.at(127, 0), opaqueGrey(127));
    EXPECT_EQ(after(95, Picture(4, 4, opaqueGrey(90))), Picture(4, 4, opaqueGrey(255)));
    EXPECT_EQ(ImageAdjustAuto(ramp.pixels(), 101), kAmeOutOfRange);
    EXPECT_EQ(ImageGammaCorrect(ramp.pixels(), 0), kAmeOutOfRange);
}

TEST(Looks, GiveTheirValuesOnAGreyRamp) {
    const struct {
        int id, level;
        Pixel expected;
    } cases[] = {
        {86, 64, opaqueGrey(32)},        {87, 32, opaqueGrey(0)},          {87, 255, opaqueGrey(230)},
        {97, 128, {136, 138, 128, 255}}, {100, 128, {128, 163, 169, 255}}, {102, 255, opaqueGrey(255)},
        {109, 77, opaqueGrey(77)},       {115, 100, opaqueGrey(136)},      {123, 200, {0, 200, 100, 255}},
        {132, 22, opaqueGrey(0)},        {132, 139, opaqueGrey(128)},      {116, 0, opaqueGrey(0)},
    };
    for (const auto& [id, level, expected] : cases)
        EXPECT_EQ(after(id, greyRamp()).at(level, 0), expected) << id;
}

TEST(Looks, HalftoneFollowsTheDitherMatrix) {
    constexpr int kLastRow[] = {63, 31, 55, 23, 61, 29, 53, 21};
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(after(124, Picture(8, 8, opaqueGrey(4 * kLastRow[y]))).at(7, y), opaqueGrey(255));
        EXPECT_EQ(after(124, Picture(8, 8, opaqueGrey(4 * kLastRow[y] - 1))).at(7, y), opaqueGrey(0));
        EXPECT_EQ(after(125, Picture(8, 8, opaqueGrey(4 * kLastRow[y]))).at(7, y), opaqueGrey(0));
    }
}

TEST(Looks, KeepAlpha) {
    const Picture picture = Picture::noise(64, 48);
    for (const IdRange ids : {IdRange{80, 102}, {109, 125}, {130, 132}}) {
        for (int id = ids.first; id <= ids.last; ++id) {
            const Picture result = after(id, picture);
            EXPECT_EQ(result, recolored(picture, [&](int x, int y) { return result.at(x, y); })) << id;
        }
    }
}

TEST(Looks, WhiteBalanceSumsALargePictureWithoutOverflow) {
    EXPECT_EQ(after(109, Picture(4000, 2200, Pixel{125, 250, 200, 255})).at(9, 9), opaqueGrey(250));
}

TEST(Looks, DefoggingClearsHazeAndLeavesBlackAlone) {
    const Picture hazy(100, 40, [](int x, int) { return opaqueGrey(x < 5 ? 51 : x < 50 ? 120 : 200); });
    EXPECT_EQ(after(111, hazy).at(2, 9), opaqueGrey(0));
    EXPECT_EQ(after(111, hazy).at(20, 9), opaqueGrey(86));
    EXPECT_EQ(after(121, hazy).at(20, 9), opaqueGrey(54));
    EXPECT_EQ(after(122, hazy).at(20, 9), opaqueGrey(93));
    for (const int id : {111, 118, 121, 122})
        EXPECT_EQ(after(id, Picture(64, 48)), Picture(64, 48)) << id;
}

TEST(Looks, AverageLightEvensOutTheGridAndSparesTheRest) {
    const Picture halves(70, 64, [](int x, int) { return opaqueGrey(x < 32 ? 60 : 180); });
    const Picture result = after(114, halves);
    EXPECT_GT(result.at(20, 20).g, 200);
    EXPECT_LT(result.at(50, 20).g, 140);
    EXPECT_EQ(result.at(64, 20), opaqueGrey(180));
    EXPECT_EQ(Picture(15, 64).run(createInstance(114)), kAmeNoMemory);
}

}  // namespace
}  // namespace effects
