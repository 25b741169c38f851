// The skin, poster, jigsaw, paper and colour-tune looks.

#include "effects/curves/Curves.h"
#include "effects/support/Model.h"

namespace effects {
namespace {

Pixel through(const ChannelCurves& curves, const Pixel& p) {
    return {curves.b[p.b], curves.g[p.g], curves.r[p.r], p.a};
}

TEST(Styles, GiveTheirValuesOnOneColour) {
    constexpr Pixel kSkin{120, 150, 200, 9};
    const struct {
        int id;
        Pixel before, expected;
    } cases[] = {
        {76, kSkin, {150, 150, 150, 9}},
        {103, kSkin, {174, 192, 225, 9}},
        {105, opaqueGrey(128), opaqueGrey(175)},
        {106, opaqueGrey(128), opaqueGrey(156)},
        {135, kSkin, through(channelCurves("g_TuneMap_Gloaming"), {123, 144, 216, 9})},
        {143, opaqueGrey(47), {66, 45, 84, 255}},
        {143, opaqueGrey(48), {146, 72, 202, 255}},
        {144, opaqueGrey(130), {156, 229, 249, 255}},
        {145, opaqueGrey(0), {58, 15, 34, 255}},
        {148, opaqueGrey(128), opaqueGrey(128)},
    };
    for (const auto& [id, before, expected] : cases)
        EXPECT_EQ(after(id, Picture(3, 3, before)).at(1, 1), expected) << id;
}

TEST(Styles, BetterSkinBrightensABlemishMostAndSparesAnEdge) {
    const Picture face(60, 30, [](int x, int y) {
        return opaqueGrey(y != 15 ? 160 : x == 10 ? 96 : x == 50 ? 16 : 160);
    });
    const Picture result = after(108, face);
    EXPECT_NEAR(result.at(30, 15).g, 160 + (231 - 160) / 2, 3);
    EXPECT_NEAR(result.at(10, 15).g, 96 + (175 - 96) * 3 / 4, 3);
    EXPECT_EQ(result.at(50, 15), opaqueGrey(16));
}

TEST(Jigsaws, PutTheirPiecesBarsAndEdgesInPlace) {
    constexpr Pixel kRed{2, 2, 86, 255}, kGreen{7, 59, 21, 255}, kBlue{99, 5, 16, 255}, kWhite = opaqueGrey(255);
    const struct {
        int id, x, y;
        std::vector<Pixel> run;
    } cases[] = {
        {136, 72, 0, {kRed, kWhite, kWhite, kWhite, kBlue}},
        {137, 64, 48, {kRed, opaqueGrey(0), opaqueGrey(0), kGreen}},
        {138, 48, 51, {{21, 59, 79, 255}, opaqueGrey(0), opaqueGrey(0), {75, 46, 17, 255}}},
        {139,
         59,
         0,
         {kGreen, {6, 56, 20, 255}, {6, 51, 18, 255}, {5, 44, 15, 255}, {4, 35, 12, 255}, {2, 23, 8, 255}, kWhite}},
        {140,
         48,
         48,
         {kWhite, opaqueGrey(102), opaqueGrey(153), opaqueGrey(194), opaqueGrey(224), opaqueGrey(245), kWhite}},
        {141, 43, 59, {opaqueGrey(102), kWhite, kWhite, kBlue}},
    };
    for (const auto& [id, x, y, run] : cases) {
        const Picture result = after(id, Picture(100, 100));
        for (int i = 0; i < std::ssize(run); ++i)
            EXPECT_EQ(result.at(x + i, y), run[i]) << id << " at " << x + i;
    }
}

TEST(PaperLooks, BlendWithTheirMergePicture) {
    const struct {
        int id;
        Pixel layer, centre, corner;
    } cases[] = {
        {2204, opaqueGrey(200), opaqueGrey(220), opaqueGrey(200)},
        {2205, opaqueGrey(0), opaqueGrey(99), opaqueGrey(255)},
        {2215, opaqueGrey(255), opaqueGrey(216), opaqueGrey(216)},
        {2223, {255, 0, 255, 128}, {177, 100, 177, 255}, {177, 100, 177, 255}},
    };
    for (const auto& [id, layer, centre, corner] : cases) {
        Picture merge(40, 30, layer);
        const Picture result = after(id, Picture(40, 30, opaqueGrey(100)), &merge);
        EXPECT_EQ(result.at(20, 15), centre) << id;
        EXPECT_EQ(result.at(0, 0), corner) << id;
    }
}

TEST(ColorTunes, SkipADecorationOfAnotherSize) {
    const Picture picture = Picture::noise(8, 8);
    const Picture curved = recolored(
        picture, [&](int x, int y) { return through(channelCurves("g_TuneMap_HongTian"), picture.at(x, y)); });
    Picture smaller(8, 7), fitting(8, 8);
    EXPECT_EQ(after(2210, picture, &smaller), curved);
    EXPECT_EQ(after(2210, picture, &fitting).at(3, 3).g, mix(curved.at(3, 3).g, 0, 154));
}

TEST(ColorTunes, VignetteLightensTheMiddleAndDarkensTheCorners) {
    const Picture result = after(156, Picture(160, 120, Pixel{50, 100, 150, 255}));
    EXPECT_EQ(result.at(80, 60), opaqueGrey(177));
    EXPECT_EQ(result.at(145, 60), opaqueGrey(100));
    EXPECT_EQ(result.at(0, 0), opaqueGrey(20));
}

}  // namespace
}  // namespace effects
