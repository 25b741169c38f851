#include "effects/pixels/ColorSpaces.h"
#include "effects/splash/ColorPick.h"
#include "effects/support/Picture.h"

#include <gtest/gtest.h>

namespace effects {
namespace {

/// A full colour to which the library gives exactly that hue.
Pixel ofHue(int hue) {
    for (float nudge = hue ? -0.9F : 0; nudge < 1; nudge += 0.1F) {
        const QColor color = QColor::fromHsvF(std::min((float(hue) + nudge) / 360, 0.9995F), 1, 1).toRgb();
        if (HueFromRGB(color.red(), color.green(), color.blue()) == hue)
            return {color.blue(), color.green(), color.red(), 255};
    }
    return {1, 0, 255, 255};
}

TEST(ColorPick, TakesTheFirstPixelOfTheCommonestClass) {
    const Pixel grey{90, 90, 95, 255};
    const struct {
        std::vector<Pixel> row;
        int first;
        AmeHueClass hueClass;
    } cases[] = {
        {{ofHue(240), ofHue(120), ofHue(240), ofHue(130)}, 1, kAmeGreen},
        {{ofHue(240), grey}, 1, kAmeGrey},
        {{ofHue(30), ofHue(30), ofHue(340), ofHue(10), ofHue(10)}, 2, kAmeRed},
        {{ofHue(360), ofHue(10), ofHue(10)}, 0, kAmeRed},
    };
    for (const auto& c : cases) {
        Picture picture(int(c.row.size()), 1, [&](int x, int) { return c.row[x]; });
        tag_ACOLOR color;
        picture.run(createInstance(kKeepColorId), nullptr, &color);
        EXPECT_EQ(color.colorID, c.hueClass);
        EXPECT_EQ((Pixel{color.b, color.g, color.r, 255}), c.row[c.first]);
    }

    tag_ACOLOR outside{1, 2, 3};
    getColorSelectedFromSource(outside, Picture(4, 4).record().aImage, 9, 16, 4, 4, INT_MAX, 0);
    EXPECT_EQ(outside, (tag_ACOLOR{0, 0, 0, kAmeGrey}));
}

TEST(ColorSplash, HasACoreAFeatherAndAnOutsideAlsoAcrossZero) {
    const auto colorOf = [](int hue, AmeHueClass hueClass) {
        const Pixel p = ofHue(hue);
        return tag_ACOLOR{std::uint8_t(p.b), std::uint8_t(p.g), std::uint8_t(p.r), hueClass};
    };
    const struct {
        int id;
        tag_ACOLOR color;
        std::vector<int> untouched, feathered, grey;
    } cases[] = {
        {kKeepColorId, colorOf(100, kAmeGreen), {78, 154}, {60, 76, 156, 172}, {0, 58, 174}},
        {kKeepColorId, colorOf(0, kAmeRed), {334, 360, 0, 22}, {316, 332, 24, 40}, {314, 42}},
        {kKeepColorId, colorOf(0, kAmeGrey), {}, {}, {0, 120}},
        {kRemoveColorId, colorOf(0, kAmeRed), {42, 318}, {320, 336, 24, 40}, {338, 360, 0, 22}},
        {kRemoveColorId, colorOf(3, kAmeOrange), {26, 340}, {8, 24, 343, 358}, {0, 6, 360}},
        {kRemoveColorId, colorOf(325, kAmePurple), {5, 285}, {2, 350, 290}, {305, 345}},
        {kRemoveColorId, colorOf(0, kAmeGrey), {0, 120}, {}, {}},
    };
    const Picture wheel(361, 1, [](int x, int) { return ofHue(x); });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << ", class " << int(c.color.colorID));
        const Instance effect = createInstance(c.id);
        set(effect, kAmeDecolorColor, c.color);
        Picture result = wheel;
        result.run(effect);
        const auto saturation = [&](int hue) { return result.at(hue, 0).max() - result.at(hue, 0).min(); };
        for (const int hue : c.untouched)
            EXPECT_EQ(result.at(hue, 0), wheel.at(hue, 0)) << hue;
        for (const int hue : c.feathered)
            EXPECT_TRUE(saturation(hue) > 0 && saturation(hue) < 255) << hue;
        for (const int hue : c.grey)
            EXPECT_EQ(saturation(hue), 0) << hue;
    }
}

TEST(ColorSplash, FocusLaysItsMaskUpsideDownOnThePoint) {
    const Instance focus = createInstance(kFocusColorId);
    set(focus, kAmeFocusPosition, AME_POS{20, 50});
    Picture mask(10, 10, [](int, int y) { return Pixel{y < 4 ? 255 : 0}; });
    Picture picture(10, 10, Pixel{0, 0, 255, 255});
    picture.run(focus, &mask);
    EXPECT_EQ(picture, Picture(10, 10, [](int x, int y) {
                  return x <= 6 && y > 5 ? Pixel{0, 0, 254, 255} : Pixel{76, 76, 76, 255};
              }));
}

}  // namespace
}  // namespace effects
