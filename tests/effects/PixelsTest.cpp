#include "effects/pixels/ColorSpaces.h"
#include "effects/pixels/Gaussian.h"
#include "effects/pixels/Operations.h"
#include "effects/support/Picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace effects {
namespace {

TEST(Curves, PassThroughTheirPointsAndNeverOvershoot) {
    const Curve& poster = curve("g_TuneMap_YellowPosterR");
    EXPECT_THAT((std::array{poster[0], poster[64], poster[128], poster[192], poster[255]}),
                testing::ElementsAre(0, 246, 255, 251, 251));
    EXPECT_EQ(curve("g_FuncMap_Levels_0_255_1_50_240")[128], 145);
    EXPECT_EQ(curve("g_FuncMap_Levels_1_206_1p05_27_207")[100], 117);
    for (const auto& [name, values] : allCurves()) {
        EXPECT_THAT(values, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(255)))) << name;
        EXPECT_TRUE(&values == &poster || std::ranges::is_sorted(values)) << name;
    }
    EXPECT_EQ(findCurve("g_TuneMap_Cross"), nullptr);
}

TEST(ColorSpaces, HuesAtTheSeamAndOfGreys) {
    EXPECT_EQ(HueFromRGB(255, 0, 1), 360);
    EXPECT_EQ(Rgb2Hsv_FLOAT({1, 0, 255}).hue, 359);
    EXPECT_EQ(HueFromRGB(0, 255, 0), 120);
    EXPECT_EQ(HueFromRGB(0, 100, 200), 210);
    EXPECT_EQ(HueFromRGB(10, 10, 10), 0);
    EXPECT_EQ(HueFromRGB_Select(20, 15, 10), kNoHue);
    EXPECT_EQ(HueFromRGB_Select(21, 10, 10), 0);
    EXPECT_EQ(Hsv2Rgb_FLOAT({360, 1, 200, 7}), (Pixel{200, 0, 200, 7}));
}

TEST(ColorSpaces, RoundTripsComeBackClose) {
    const auto distance = [](Pixel p, const Pixel& other) {
        p.apply([](int a, int b) { return std::abs(a - b); }, other);
        return p.max();
    };
    for (int i = 0; i < 16 * 16 * 16; ++i) {
        const Pixel p{i % 16 * 17, i / 16 % 16 * 17, i / 256 * 17};
        ASSERT_LE(distance(Hsv2Rgb_FLOAT(Rgb2Hsv_FLOAT(p)), p), 6) << i;
        ASSERT_LE(distance(Lab2Rgb_INT(Rgb2Lab_INT(p), 0), p), 20) << i;
    }
    EXPECT_EQ(Rgb2Lab_INT({0, 0, 0}).L, 0);
    EXPECT_EQ(Rgb2Lab_INT({255, 255, 255}).L, 99);
    EXPECT_EQ(Lab2Rgb_INT({100, 127, -127}, 0).b, 255) << "its cube passes 32 bits";
}

TEST(Operations, BlendsRoundTowardsTheDarkAndKeepAlpha) {
    Picture layer(1, 1, Pixel{0, 0, 255, 255});
    const auto overlaid = [&](int opacity, BlendChannels channels) {
        Picture base(1, 1, Pixel{128, 127, 100, 9});
        DoImgOverlayAndBlend_BGRA(base.pixels(), layer.pixels(), opacity, channels);
        return base.at(0, 0);
    };
    EXPECT_EQ(overlaid(kFullOpacity, BlendChannels::All), (Pixel{2, 0, 199, 9}));
    EXPECT_EQ(overlaid(128, BlendChannels::All), (Pixel{65, 63, 149, 9}));
    EXPECT_EQ(overlaid(128, BlendChannels::BlueOnly), (Pixel{65, 127, 100, 9}));
}

TEST(Gaussian, MatchesAPlainConvolutionWithRepeatedEdges) {
    EXPECT_THAT(GenerateGuassianKernel_1D(0, 1), testing::ElementsAre(1024));
    EXPECT_THAT(GenerateGuassianKernel_1D(1, 1), testing::ElementsAre(280, 462, 280));

    const std::vector<int> kernel = GenerateGuassianKernel_1D(4, 3);
    const auto pass = [&](Picture source, int dx, int dy) {
        return Picture(source.width(), source.height(), [&](int x, int y) {
            Pixel sum{.a = 255};
            for (int k = -4; k <= 4; ++k)
                sum.apply([&](int total, int value) { return total + kernel[k + 4] * value; },
                          unpack(source.pixels().nearest(x + k * dx, y + k * dy)));
            sum.apply([](int total) { return total >> 10; });
            return sum;
        });
    };
    for (const QSize size : {QSize(1, 3), QSize(270, 11)}) {
        Picture source = Picture::noise(size.width(), size.height());
        Picture result = source;
        Picture scratch = source;
        const Picture expected = pass(pass(source, 1, 0), 0, 1);
        GuassianBlurSeperately_2D_BGRA(result.pixels(), scratch.pixels(), result.pixels(), kernel);
        EXPECT_EQ(result, expected);
        GuassianBlurSeperately_2D_GChannel(result.pixels(), scratch.pixels(), source.pixels(), kernel);
        EXPECT_EQ(result, Picture(size.width(), size.height(), [&](int x, int y) {
                      const int green = expected.at(x, y).g;
                      return Pixel{green, green, green, 255};
                  }));
    }
}

}  // namespace
}  // namespace effects
