#include "common/CaptureNotifications.h"
#include "screens/camera/modes/antishake/ShakeMeter.h"
#include "screens/camera/modes/faces/AutoAccelerateDetectUnit.h"
#include "screens/camera/modes/faces/Faces.h"
#include "screens/camera/modes/tiltshift/ClassicBand.h"
#include "screens/camera/modes/tiltshift/FreeShape.h"

#include <gmock/gmock.h>

using namespace camera;
using testing::ElementsAre;

namespace {

TEST(ShakeMeter, AJoltCostsTwoStepsAndIsForgivenOnlyByGravity) {
    ShakeMeter meter;
    std::vector<int> levels;
    for (const double y : {1.0, 1.0, 1.0, 1.0, 1.0, 1.5, 1.5, 1.5, 1.5, 1.0, 1.5, 1.0, 1.0}) {
        meter.add({.y = y});
        levels.push_back(meter.curShakingLevel());
    }
    EXPECT_THAT(levels, ElementsAre(10, 9, 8, 7, 6, 7, 8, 9, 8, 7, 8, 9, 8));
}

TEST(StillDetector, NeedsFiveSamplesAndThenMoreThanASecondAndAHalf) {
    using Status = AutoAccelerateDetectUnit::Status;
    AutoAccelerateDetectUnit unit;
    double time = 0;
    const auto samplesUntil = [&](Status status, double x) {
        int count = 0;
        for (; unit.status() != status && count < 50; ++count)
            unit.rvaccelerometerDidAccelerate({.x = x, .y = -1, .timestamp = time += 0.25});
        return count;
    };
    unit.startDetect();
    EXPECT_EQ(samplesUntil(Status::Still, 0), 5 + 7);
    EXPECT_EQ(samplesUntil(Status::Moving, 0.09), 50);
    EXPECT_EQ(samplesUntil(Status::Moving, -0.2), 1);
    EXPECT_EQ(samplesUntil(Status::Still, -0.2), 5 + 7);
}

TEST(Faces, OnlyThoseWhollyInTheZoomedPreviewCount) {
    const QVariantList rects{QRectF(0.1, 0.1, 0.1, 0.1), QRectF(0.7, 0.5, 0.1, 0.1), QRectF(0.3, 0.3, 0.1, 0.1)};
    const QVariantMap detection{{kRMKImagePropertyFaceRects, rects},
                                {kRMKImagePropertySmileLevels, QByteArray("\3\2\1")}};
    EXPECT_EQ(visibleFaces(detection, {0, 0, 1, 1}).size(), 3u);
    const Faces faces = visibleFaces(detection, {0.25, 0.25, 0.5, 0.5});
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].rect, QRectF(0.1, 0.1, 0.2, 0.2));
    EXPECT_TRUE(faces[0].looksCheerful());
    EXPECT_FALSE(faces[0].smiles());
}

TEST(Faces, AMarkMovesOnlyForAClearChange) {
    const Face shown{{0.2, 0.2, 0.2, 0.2}};
    const std::pair<QRectF, bool> cases[] = {{{0.22, 0.18, 0.2, 0.2}, true},  {{0.2, 0.2, 0.21, 0.2}, true},
                                             {{0.24, 0.2, 0.2, 0.2}, false},  {{0.2, 0.16, 0.2, 0.2}, false},
                                             {{0.2, 0.2, 0.22, 0.22}, false}, {{0.2, 0.2, 0.18, 0.18}, false}};
    for (const auto& [found, stays] : cases) {
        const Face face = steadied({{found, 2}}, {shown}).front();
        EXPECT_EQ(face.rect, stays ? shown.rect : found);
        EXPECT_EQ(face.smileLevel, 2);
    }
    EXPECT_EQ(steadied({{cases[0].first}}, {shown, shown}).front().rect, cases[0].first);
}

TEST(ClassicBand, ReportsItsMiddleAndKeepsToItsLimits) {
    ClassicBand lying(Qt::Horizontal);
    EXPECT_EQ(lying.zone().size, 23.4375);
    lying.drag({0, 200}, {0, 300});
    lying.drag({0, 300}, {0, 400});
    EXPECT_EQ(lying.zone().position, QPointF(50, 50));
    lying.drag({0, 250}, {0, 10});
    EXPECT_EQ(lying.upperRegion(), QRectF(0, 0, 1024, 120));
    lying.drag({0, 510}, {0, 300});
    EXPECT_EQ(lying.lowerRegion(), QRectF(0, 360, 1024, 408));

    ClassicBand standing(Qt::Vertical);
    EXPECT_EQ(standing.zone().size, 29.6875);
    EXPECT_EQ(standing.zone().angle, 90);
    standing.drag({700, 0}, {1000, 0});
    EXPECT_EQ(standing.upperRegion(), QRectF(864, 0, 160, 768));
}

/// The length is the distance of the fingers; the turn is clockwise, in degrees.
void pinch(FreeShape& shape, double length, double turn) {
    const auto fingers = [](double length, double turn) {
        const QLineF line = QLineF::fromPolar(length, -turn);
        return line.translated(-line.center());
    };
    shape.beginPinch(fingers(100, 0));
    shape.pinch(fingers(length, turn));
}

TEST(FreeShape, TheCircleStaysInsideAndNeverTurns) {
    FreeShape circle(TiltShiftShape::Circle);
    pinch(circle, 109, 4);
    EXPECT_EQ(circle.zone().size, 43);
    circle.moveBy({-1000, 0});
    EXPECT_EQ(circle.center(), QPointF(221.4, 384));
    pinch(circle, 500, 40);
    EXPECT_EQ(circle.center(), QPointF(287.82, 384));
    EXPECT_EQ(circle.rotation(), 0);
    pinch(circle, 5, 0);
    EXPECT_EQ(circle.zone().size, 24);
}

TEST(FreeShape, TheRectangleFocusesOnTheMiddleOfItsVisiblePart) {
    struct Case {
        double turn;
        double angle;
        QPointF focus;
    };
    for (const Case& each : {Case{0, 0, {0.5, 0.5}}, Case{45, 45, {0.3125, 0.5833}}, Case{-45, 135, {0.3125, 0.4167}},
                             Case{87, 87, {0.25, 0.5}}, Case{200, 20, {0.5, 0.6213}}}) {
        SCOPED_TRACE(each.turn);
        FreeShape rectangle(TiltShiftShape::Rectangle);
        rectangle.moveBy({-256, 0});
        pinch(rectangle, 300, each.turn);
        const SharpZone zone = rectangle.zone();
        EXPECT_EQ(zone.size, 38);
        EXPECT_NEAR(zone.angle, each.angle, 1e-6);
        EXPECT_LT((zone.focus - each.focus).manhattanLength(), 1e-3);
    }
}

}  // namespace
