#include "effects/curves/Curves.h"
#include "effects/support/Picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace effects {
namespace {

int lightTable(int chooser, int other) {
    const int x = (255 - chooser) * (255 - other);
    return chooser < 128 ? (127 + chooser * other) >> 7 : x == 0 ? 255 : 254 - ((x - 1) >> 7);
}

int opacityRamp(int m, int percent) {
    return (25500 - (255 - m) * percent) / 100;
}

int colorRamp(int b, int ink) {
    return 255 - (((255 - ink) * 255 + 255 - 4 * (b >> 2) * (255 - ink)) >> 8);
}

// The library rearranges these to vectorise; here they stand in their plain form.
TEST(Merge, BlendsFollowTheirFormulaForEveryPairOfValues) {
    const std::pair<int, int (*)(int, int)> blends[] = {
        {2052, [](int b, int m) { return (b * m + 255) >> 8; }},
        {2064, [](int b, int m) { return (colorRamp(b, 36) * m + 255) >> 8; }},
        {2072, [](int b, int m) { return lightTable(b, m); }},
        {2080, [](int b, int m) { return lightTable(m, b); }},
        {2089, [](int b, int m) { return lightTable(opacityRamp(m, 60), b); }},
        {2106, [](int b, int m) { return m == 255 ? 255 : std::min(255, b * 255 / (255 - m)); }},
        {2115, [](int b, int m) { return 255 - (((255 - b) * (255 - m) + 255) >> 8); }},
        {2168,
         [](int b, int m) {
             return m < 128 ? ((32768 - (255 - b) * (128 - m)) * b) >> 15
                            : (128 * b + (m - 128) * int(16 * std::sqrt(b) - b)) >> 7;
         }},
        {2177, [](int b, int m) { return clampByte(opacityRamp(m, 40) + b - 255); }},
        {2185, [](int b, int m) { return m + b < 255 ? 0 : clampByte(((m + b - 255) * 85196) >> 16); }},
        {2186, [](int b, int m) { return clampByte(m + colorRamp(b, 70) - 255); }},
        {2199,
         [](int b, int m) { return 255 - (((b > 181 ? 0 : 255 - int(b * 3020636341LL >> 31)) * (255 - m)) >> 8); }},
    };
    const Picture bases(256, 256, [](int x, int) { return Pixel{x, x, x, 77}; });
    Picture layers(256, 256, [](int, int y) { return Pixel{y, y, y, 255}; });
    for (const auto& [id, formula] : blends) {
        Picture result = bases;
        ASSERT_EQ(result.run(createInstance(id), &layers), kAmeOk);
        int wrong = 0;
        for (int m = 0; m < 256; ++m)
            for (int b = 0; b < 256; ++b)
                wrong += result.at(b, m).b != formula(b, m) || result.at(b, m).a != 77;
        EXPECT_EQ(wrong, 0) << "id " << id;
    }
}

TEST(Merge, ThePosterSpraysItsDarkPixelsInThreePanels) {
    Picture picture(4, 2, [](int, int y) { return Pixel{127, 127, 127 + y, 255}; });
    Picture paper(4, 2, Pixel{10, 20, 30, 0});
    picture.run(createInstance(2194), &paper);
    EXPECT_EQ(picture.at(0, 0), (Pixel{10, 0, 0, 255}));
    EXPECT_EQ(picture.at(1, 0), (Pixel{0, 0, 30, 255}));
    EXPECT_EQ(picture.at(3, 0), (Pixel{0, 20, 0, 255}));
    EXPECT_EQ(picture.at(3, 1), (Pixel{10, 20, 30, 255}));
}

TEST(Merge, AFrameHasOneLookInItsWindowAndKeepsTheWindowUntilTheSizeChanges) {
    const Pixel grey{128, 128, 128, 255};
    Picture frame(5, 3, [](int x, int) {
        return x == 1 ? Pixel{225, 225, 225, 1} : Pixel{224, 255, 255, x == 2 ? 128 : 0};
    });
    const Instance sketch = createInstance(kXSketchAId);
    Picture picture(5, 3, grey);
    picture.run(sketch, &frame);
    EXPECT_EQ(picture.at(1, 1), (Pixel{240, 240, 240, 255}));
    EXPECT_EQ(picture.at(2, 1), (Pixel{176, 191, 191, 255}));
    EXPECT_EQ(picture.at(1, 0), grey);

    Picture comic(5, 3, grey);
    comic.run(createInstance(kPictureInPictureId), &frame);
    EXPECT_EQ(comic.at(1, 1).g, curve("g_FuncMap_ExposureforComic")[128]);
    EXPECT_EQ(comic.at(3, 1).g, curve("g_FuncMap_DarkforComic")[128]);

    Picture clear(5, 4, Pixel{});
    for (const auto& [height, expected] : {std::pair{3, 240}, {4, 128}}) {
        picture = Picture(5, height, grey);
        picture.run(sketch, &clear);
        EXPECT_EQ(picture.at(1, 1).g, expected);
    }
}

}  // namespace
}  // namespace effects
