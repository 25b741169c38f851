#include "effects/curves/Curves.h"
#include "effects/support/Picture.h"

#include <gtest/gtest.h>

namespace effects {
namespace {

Picture filtered(Picture picture, int id, int scalar = 50) {
    const Instance effect = createInstance(id);
    set(effect, kAmeScalar, scalar);
    EXPECT_EQ(picture.run(effect), kAmeOk);
    return picture;
}

TEST(ClassicFilters, GiveTheValuesWorkedOutByHand) {
    struct Case {
        int id;
        int scalar;
        Pixel from;
        Pixel to;
    };
    const Case cases[] = {
        {8, 50, {1, 2, 3}, {0, 2, 0}},
        {12, 50, {127, 127, 127}, {0, 0, 0}},
        {12, 50, {128, 128, 128}, {255, 255, 255}},
        {12, 100, {255, 255, 255}, {0, 0, 0}},
        {15, 50, {127, 128, 128}, {127, 127, 0}},
        {15, 50, {128, 128, 128}, {0, 127, 128}},
        {16, 50, {79, 79, 79}, {0, 0, 255}},
        {17, 50, {160, 160, 160}, {255, 255, 0}},
        {18, 50, {127, 129, 255}, {127, 127, 1}},
        {27, 50, {40, 100, 220}, {0, 78, 255}},
        {37, 50, {100, 100, 100}, {255, 72, 72}},
        {50, 50, {64, 200, 200}, {76, 191, 189}},
        {57, 50, {40, 50, 170}, {42, 42, 165}},
        {59, 50, {100, 100, 100}, {59, 59, 59}},
        {59, 50, {200, 200, 200}, {232, 232, 232}},
        {64, 0, {0, 128, 255}, {0, 128, 255}},
        {67, 50, {112, 112, 112}, {162, 161, 140}},
        {72, 50, {64, 128, 192}, {128, 171, 217}},
        {126, 100, {10, 100, 200}, {20, 200, 255}},
        {128, 0, {0, 0, 255}, {76, 76, 76}},
        {129, 100, {60, 100, 130}, {0, 72, 132}},
    };
    for (auto [id, scalar, from, to] : cases) {
        from.a = to.a = 99;
        EXPECT_EQ(filtered(Picture(1, 1, from), id, scalar).at(0, 0), to) << "id " << id;
    }
}

// The library has this without branches.
Pixel whitened(Pixel p) {
    p.apply([&lift = curve("g_FuncMap_WhiteAdjust")](int value) { return lift[value]; });
    const Pixel c{255 - p.b, 255 - p.g, 255 - p.r};
    const int d1 = p.max() - p.mid();
    const int d2 = p.mid() - p.min();
    const int n = 254 - std::abs(p.max() - 128) - std::abs(p.min() - 128);
    Pixel top, bottom;
    if (p.max() == p.r)
        top = {-((d1 * c.b / 100) >> 2), -((d1 * c.g / 100) >> 2), -((d1 * c.r) >> 8)};
    else if (p.max() == p.g)
        top = {(d1 * c.b) >> 8, -((d1 * c.g) >> 8), -((d1 * c.r) >> 8)};
    if (p.min() == p.b)
        bottom = {-((c.b * d2 * 36 / 100) >> 8), 0, -((d2 * c.r) >> 8)};
    else if (p.min() == p.r)
        bottom = {-((d2 * c.b) >> 8), 0, -((d2 * c.r) >> 8)};
    return {255 - clampByte(c.b - ((n * c.b) >> 10) + top.b + bottom.b),
            255 - clampByte(c.g - ((c.g * d2) >> 8) - ((n * c.g) >> 10) + top.g),
            255 - clampByte(c.r + top.r + bottom.r), p.a};
}

TEST(ClassicFilters, WhiteningMatchesItsPlainForm) {
    const Picture noise = Picture::noise(64, 64);
    EXPECT_EQ(filtered(noise, 70), Picture(64, 64, [&](int x, int y) { return whitened(noise.at(x, y)); }));
}

TEST(ClassicFilters, FlipsMirrorsAndMosaicsTakeEachPixelFromItsPlace) {
    struct Case {
        int id;
        QSize size;
        QPoint (*source)(int x, int y);
    };
    const Case cases[] = {
        {19, {5, 3}, [](int x, int y) { return QPoint(4 - x, y); }},
        {20, {5, 3}, [](int x, int y) { return QPoint(x, 2 - y); }},
        {21, {5, 3}, [](int x, int y) { return QPoint(4 - x, 2 - y); }},
        {21, {4, 2}, [](int x, int y) { return QPoint(3 - x, 1 - y); }},
        {22, {5, 3}, [](int x, int y) { return QPoint(std::min(x, 4 - x), y); }},
        {23, {5, 3}, [](int x, int y) { return QPoint(x, std::min(y, 2 - y)); }},
        // Cells of 7: whole ones take their middle, the rest their corner, and a single spare column stays.
        {2,
         {16, 10},
         [](int x, int y) { return QPoint(x / 7, y / 7) * 7 + (x < 14 && y < 7 ? QPoint(3, 3) : QPoint()); }},
        {2, {8, 9}, [](int x, int y) { return x == 7  ? QPoint(x, y)
                                              : y < 7 ? QPoint(3, 3)
                                                      : QPoint(0, 7); }},
    };
    for (const Case& c : cases) {
        const Picture noise = Picture::noise(c.size.width(), c.size.height());
        const Picture expected(noise.width(), noise.height(),
                               [&](int x, int y) { return noise.at(c.source(x, y).x(), c.source(x, y).y()); });
        EXPECT_EQ(filtered(noise, c.id), expected) << "id " << c.id;
    }
}

TEST(ClassicFilters, ShapesLieWhereTheyShould) {
    const Picture grey(400, 200, Pixel{100, 100, 100, 0});

    const Picture seasons = filtered(grey, 65);
    for (int x = 0; x < 400; ++x)
        EXPECT_EQ(seasons.at(x, 7) == Pixel{}, x < 300 && x % 100 >= 98) << x;

    const Picture vignette = filtered(grey, 133);
    EXPECT_EQ(vignette.at(240, 100), grey.at(0, 0));
    EXPECT_EQ(vignette.at(285, 100), (Pixel{50, 50, 50, 0}));
    EXPECT_EQ(vignette.at(331, 100), (Pixel{0, 0, 0, 255}));

    const Picture sun = filtered(grey, 24);
    EXPECT_EQ(sun.at(200, 100).g, 158);
    EXPECT_EQ(sun.at(250, 100).g, 100);

    const Picture card = filtered(grey, kPhotoWithSketchId);
    EXPECT_EQ(card.at(200, 90).g, 237);
    EXPECT_EQ(card.at(105, 140).g, 100) << "in the card's box, but outside the card";

    const Picture emboss = filtered(Picture(3, 3, [](int x, int) { return x ? Pixel{255, 255, 255} : Pixel{}; }), 6);
    EXPECT_EQ(emboss.at(1, 1).g, 0);
    EXPECT_EQ(emboss.at(2, 2).g, 128);
}

}  // namespace
}  // namespace effects
