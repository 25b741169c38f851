#include "effects/pixels/Gaussian.h"
#include "effects/support/Picture.h"
#include "effects/tiltshift/BlurMap.h"
#include "effects/tiltshift/TiltShift.h"

#include <gtest/gtest.h>

#include <cmath>

namespace effects {
namespace {

TEST(TiltShiftBlur, TheMapRisesFromEachShapeOfZone) {
    const struct {
        AME_TILTSHIFT_INFO zone;
        QPoint sharp, blurred;
        int radius;
    } cases[] = {
        {{}, {0, 240 + 96}, {0, 240 + 96 + 48}, 3},
        {{.aRollAngle = 180}, {0, 240}, {320, 0}, 6},
        {{.aRollAngle = 90}, {320, 0}, {0, 240}, 6},
        {{.aRollAngle = 45}, {520, 440}, {520, 40}, 6},
        {{.aIsUseCircle = 1}, {320 + 96, 240}, {0, 0}, 7},
        {{.aIsUseCircle = 2, .aYxAxisLenRatio = 0.5}, {320 + 96, 240}, {320, 240 + 48 + 60}, 3},
    };
    std::vector<std::uint8_t> storage(640 * 480);
    const Bytes map(storage.data(), 640, 480);
    for (const auto& c : cases) {
        fillBlurMap(map, c.zone);
        EXPECT_EQ(map.at(c.sharp.x(), c.sharp.y()), 0);
        EXPECT_EQ(map.at(c.blurred.x(), c.blurred.y()), c.radius);
    }
}

/// One pass, a pixel at a time: even lines are blurred and odd ones filled in.
Picture plainPass(const Picture& source, Bytes map, int dx, int dy) {
    const Picture even(map.width, map.height, [&](int x, int y) {
        Pixel sum{.a = source.at(x, y).a};
        const int radius = map.at(x, y);
        if (radius == 0 || (x * dx + y * dy) % 2)
            return source.at(x, y);
        const float sigma = float(radius) / 3;
        int total = 0;
        for (int k = -radius; k <= radius; ++k) {
            const int weight =
                int(65536 * std::exp(double(float(-k * k) / (2 * sigma * sigma))) / (sigma * 2.5066283F));
            if (!map.contains(x + k * dx, y + k * dy))
                continue;
            total += weight;
            sum.apply([&](int so, int value) { return so + weight * value; }, source.at(x + k * dx, y + k * dy));
        }
        sum.apply([&](int value) { return value / total; });
        return sum;
    });
    return {map.width, map.height, [&](int x, int y) {
                Pixel p = even.at(x, y);
                if ((x * dx + y * dy) % 2 && map.contains(x + dx, y + dy) && map.at(x, y - dy))
                    p.apply([](int, int a, int b) { return (a + b) / 2; }, even.at(x - dx, y - dy),
                            even.at(x + dx, y + dy));
                return p;
            }};
}

TEST(TiltShiftBlur, MatchesAPlainBlurForEveryRadius) {
    for (const QSize size : {QSize(70, 41), QSize(35, 8), QSize(1, 1)}) {
        Picture picture = Picture::noise(size.width(), size.height());
        Picture scratch = picture;
        std::vector<std::uint8_t> radii(size.width() * size.height());
        std::ranges::generate(radii, [i = 0]() mutable { return i++ / 5 % (kLargestBlurRadius + 1); });
        const Bytes map(radii.data(), size.width(), size.height());

        const Picture blurred = plainPass(plainPass(picture, map, 0, 1), map, 1, 0);
        ASSERT_EQ(DoTiltShift(picture.pixels(), {}, false, map, scratch.pixels()), kAmeOk);
        EXPECT_EQ(picture, Picture(map.width, map.height, [&](int x, int y) {
                      Pixel p = blurred.at(x, y);
                      p.apply([luma = grey10(p)](int c) {
                          return clampByte(int((clampByte((358 * c - 102 * luma) >> 8) - 128) * 1.25 + 128));
                      });
                      return p;
                  }));
    }
}

}  // namespace
}  // namespace effects
