#include "effects/core/Instance.h"
#include "effects/support/Picture.h"

#include <gtest/gtest.h>

#include <span>

namespace effects {
namespace {

const Picture kGrey(240, 240, Pixel{100, 100, 100, 255});

Picture frameOf(const Instance& effect, Picture picture = kGrey) {
    EXPECT_EQ(picture.run(effect), kAmeOk);
    return picture;
}

double shareChanged(const Picture& picture) {
    int changed = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            changed += picture.at(x, y) != kGrey.at(x, y);
    return double(changed) / (picture.width() * picture.height());
}

struct Particle {
    int radius, x, y, shade;
};

std::vector<Particle> particlesOf(const Instance& effect) {
    const std::span records(effect->aWorkBuf.as<Particle>(), effect->aWorkBuf.length / sizeof(Particle));
    return {records.begin(), records.end()};
}

TEST(Film, TheWeakestSettingsChangeNothing) {
    const Picture noise = Picture::noise(40, 30);
    for (const auto& [id, type, value] :
         {std::tuple{1, kAmeScalar, 12}, {3, kAmeScalar, 9}, {4, kAmeScalar, 1}, {62, kAmeRadius, 3}}) {
        const Instance effect = createInstance(id);
        set(effect, type, value);
        EXPECT_EQ(frameOf(effect, noise), noise) << "id " << id;
    }
}

TEST(Film, NoiseAtFullStrengthHitsAboutAThirdOfThePixelsAndMoves) {
    const Instance noise = createInstance(1);
    set(noise, kAmeScalar, 100);
    EXPECT_NEAR(shareChanged(frameOf(noise)), 0.31, 0.1);
    EXPECT_NE(frameOf(noise), frameOf(noise));
}

TEST(Particles, SnowFallsByItsSizeUntilItLeavesOrThePictureChangesSize) {
    constexpr int kSpeed = 3;
    const Instance snow = createInstance(61);
    frameOf(snow);
    const auto before = particlesOf(snow);
    ASSERT_EQ(before.size(), 120U);
    frameOf(snow);
    const auto after = particlesOf(snow);
    frameOf(snow, Picture(240, 200));
    const auto resized = particlesOf(snow);

    int stayed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (const auto [radius, x, y, shade] = before[i]; std::min(x, y) > 30 && std::max(x, y) < 990) {
            EXPECT_EQ(after[i].x, x);
            EXPECT_EQ(after[i].y, y + radius * kSpeed + 1);
        }
        stayed += resized[i].x == after[i].x;
    }
    EXPECT_LT(stayed, 10);
}

TEST(Particles, StarsTwinkleInPlace) {
    const Instance stars = createInstance(60);
    const Picture first = frameOf(stars);
    const auto before = particlesOf(stars);
    ASSERT_EQ(before.size(), 480U);
    for (int frame = 0; frame < 100; ++frame)
        frameOf(stars);
    EXPECT_NE(frameOf(stars), first);
    EXPECT_TRUE(std::ranges::equal(before, particlesOf(stars), {}, &Particle::x, &Particle::x));
}

TEST(Particles, TheSavedStateDrawsTheSameFrameAgain) {
    const Instance bubbles = createInstance(62);
    bubbles->aSaveState = 1;
    const Picture saved = frameOf(bubbles);
    bubbles->aSaveState = 0;
    EXPECT_NE(frameOf(bubbles), saved);
    bubbles->aUseSavedState = 1;
    EXPECT_EQ(frameOf(bubbles), saved);
}

}  // namespace
}  // namespace effects
