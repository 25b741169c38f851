#include "screens/viewer/ZoomLimits.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ZoomLimits, DoubleTapsStepThroughTheLimits) {
    const struct {
        QSizeF content;
        bool panorama;
        std::vector<double> scales;
    } cases[] = {{{3264, 2448}, false, {0.098, 0.196, 0.098}},
                 {{2448, 3264}, false, {0.131, 0.147, 0.441, 0.147}},
                 {{2448, 3264}, true, {0.131, 0.147, 0.131}},
                 {{150, 200}, false, {2.133, 2.4, 4.8, 2.4}},
                 {{0, 0}, false, {1, 3, 1}}};
    for (const auto& [content, panorama, scales] : cases) {
        const viewer::ZoomLimits limits = viewer::zoomLimitsFor({320, 480}, content, panorama);
        double scale = limits.minimum;
        for (const double expected : scales)
            EXPECT_NEAR(std::exchange(scale, limits.afterDoubleTap(scale)), expected, 0.001) << content.width();
    }
}

}  // namespace
