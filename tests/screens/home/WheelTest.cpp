#include "screens/home/Wheel.h"

#include <gtest/gtest.h>

namespace {

/// Drags along the front of the wheel, and returns how far it then turns clockwise by itself.
double dragAndSettle(home::Wheel& wheel, double distance, double seconds) {
    constexpr int kSteps = 6;
    wheel.touchDown({0, 130}, 0);
    for (int step = 1; step <= kSteps; ++step)
        wheel.touchMoved({distance * step / kSteps, 130}, seconds * step / kSteps);
    wheel.touchUp({distance, 130}, seconds);
    double turned = 0;
    while (wheel.isMoving()) {
        const double before = wheel.degreeOf(0);
        wheel.tick();
        turned += std::remainder(wheel.degreeOf(0) - before, 360);
    }
    return turned;
}

TEST(Wheel, ADragSnapsStepsOrCoastsAndAlwaysEndsWithAnItemInFront) {
    struct Case {
        double distance, seconds, leastTurn, mostTurn;
        std::optional<int> front;
    };
    for (const Case& drag : {Case{9, 0.1, 0, 0, 1}, Case{-100, 0.1, 1, 90, 0}, Case{100, 0.1, -90, -1, 2},
                             Case{-400, 0.2, 500, 590, {}}, Case{400, 0, -590, -500, {}}}) {
        SCOPED_TRACE(drag.distance);
        home::Wheel wheel(1);
        const double turned = dragAndSettle(wheel, drag.distance, drag.seconds);
        EXPECT_GE(turned, drag.leastTurn);
        EXPECT_LE(turned, drag.mostTurn + 1e-9);
        EXPECT_EQ(wheel.degreeOf(wheel.current()), 90);
        EXPECT_EQ(wheel.current(), drag.front.value_or(wheel.current()));
    }
}

TEST(Wheel, TheItemAtTheBackComesRoundClockwiseAndGrows) {
    home::Wheel wheel(1);
    wheel.bringToFront(3);
    wheel.tick();
    EXPECT_EQ(wheel.degreeOf(3), 273);

    const home::WheelShape shape{{}, 330, 130, 0.55, 1};
    EXPECT_EQ(shape.scaleAt(270), 0.55);
    EXPECT_DOUBLE_EQ(shape.scaleAt(360), 90.0 / 129);
    EXPECT_EQ(shape.scaleAt(90), 1);
    EXPECT_EQ(home::normalizedDegree(-370), 350);
    EXPECT_EQ(home::normalizedDegree(720), 360);
}

}  // namespace
