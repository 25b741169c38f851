#include "vision/panorama/MotionStep.h"
#include "vision/panorama/Projection.h"
#include "vision/panorama/Seam.h"
#include "vision/panorama/Stitcher.h"

#include <gmock/gmock.h>
#include <opencv2/imgproc.hpp>

using namespace panorama;

namespace {

TEST(MotionStep, JudgesTheLastTurnOfTheCamera) {
    struct Case {
        cv::Size frame;
        std::vector<cv::Point2f> turns;
        Direction direction;
        Result result;
        cv::Point offset;
    };
    const cv::Size wide(640, 360);
    const Case cases[] = {
        {wide, {{39, 0}}, Direction::None, Result::NotKept, {78, 0}},
        {wide, {{40, 0}, {39, 0}}, Direction::Right, Result::NotKept, {158, 0}},
        {wide, {{40, 0}, {40, -1.2f}}, Direction::Right, Result::Kept, {160, -2}},
        {wide, {{80, 0}, {-20, 0}}, Direction::Right, Result::NotKept, {-40, 0}},
        {wide, {{80, 0}, {-21, 0}}, Direction::Right, Result::MovedBack, {}},
        {wide, {{-80, 0}, {21, 0}}, Direction::Left, Result::MovedBack, {}},
        {wide, {{40, 0}, {0, -40}}, Direction::Right, Result::MustStop, {}},
        {wide, {{40, 40}}, Direction::Down, Result::NotKept, {80, 80}},
        {wide, {{0, -45}}, Direction::Up, Result::Kept, {0, -90}},
        {{360, 640}, {{60, 0}}, Direction::Right, Result::Kept, {120, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        MotionStep step(c.frame, 2);
        Motion motion;
        for (const cv::Point2f& turn : c.turns)
            motion = step.RV_DoMotion_EST_OFT(-turn);
        EXPECT_EQ(step.direction(), c.direction);
        EXPECT_EQ(motion.result, c.result);
        EXPECT_EQ(motion.offset, c.offset);
    }
}

TEST(Projection, MirrorsOneQuarter) {
    cv::Mat4b source = cv::Mat4b::zeros(360, 640);
    source(15, 36) = {255, 0, 0, 255};
    source(15, 603) = {0, 255, 0, 255};
    source(344, 603) = {0, 0, 255, 255};
    cv::Mat1b half(180, 320);
    Projection(source.size()).ProjImgCylDown2x2BGRA2GRAY_PreDef(source, half);
    EXPECT_EQ(half(0, 0), 29);
    EXPECT_EQ(half(0, 319), 150);
    EXPECT_EQ(half(179, 319), 76);
}

TEST(Seam, RefinementCorrectsASmallError) {
    cv::Mat1b scene(140, 140);
    cv::randu(scene, 0, 255);
    cv::GaussianBlur(scene, scene, {}, 4);
    cv::normalize(scene, scene, 0, 255, cv::NORM_MINMAX);
    const cv::Rect view(10, 10, 120, 120);
    for (const cv::Point error : {cv::Point(2, 0), cv::Point(-1, 1), cv::Point(0, -1)})
        EXPECT_EQ(RV_MotionRefinementByLeastSquare(scene(view), scene(view + error)), error);
}

TEST(Seam, FollowsAgreementAndLeavesRoomToBlend) {
    struct Case {
        int width, agreeing, seam;
    };
    for (const auto [width, agreeing, seam] : {Case{200, 90, 90}, {200, 5, 32}, {200, 190, 167}, {21, 0, 10}}) {
        const cv::Mat1b previous(8, width, 100);
        cv::Mat1b current(8, width, 150);
        current.col(agreeing) = 100;
        EXPECT_THAT(RV_GetBlendingCenterListHori(previous, current, cv::Mat1i(8, width)), testing::Each(seam));
    }
}

TEST(Stitcher, PlacesClipsOrRefusesTheSecondFrame) {
    struct Case {
        Direction direction;
        cv::Point offset;
        Result result;
        Extent rect;
    };
    const Case cases[] = {
        {Direction::Right, {160, 10}, Result::Ok, {0, 10, 798, 478}},
        {Direction::Right, {3, -10}, Result::Ok, {0, 0, 642, 468}},
        {Direction::Left, {-160, 0}, Result::Ok, {320, 0, 1118, 478}},
        {Direction::Right, {-1, 0}, Result::AgainstSweep, {0, 0, 638, 478}},
        {Direction::Right, {640, 0}, Result::CanvasFull, {0, 0, 1118, 478}},
        {Direction::Left, {-600, 0}, Result::CanvasFull, {0, 0, 1118, 478}},
        {Direction::Right, {2000, 0}, Result::CanvasFull, {0, 0, 638, 478}},
        {Direction::Right, {160, 480}, Result::CanvasFull, {0, 0, 638, 478}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        cv::Mat3b frame(480, 640, cv::Vec3b::all(90));
        Stitcher stitcher(frame.size(), c.direction, 3);
        stitcher.add(frame, {});
        EXPECT_EQ(stitcher.add(frame, c.offset), c.result);
        EXPECT_EQ(stitcher.result().rect, c.rect);
        EXPECT_EQ(stitcher.result().width, 1120);
    }
}

TEST(Stitcher, MatchesOnlyChannelsThatClearlyDifferAndAreNotBlack) {
    cv::Mat3b first(120, 160, cv::Vec3b(0, 100, 100));
    cv::Mat3b second(120, 160, cv::Vec3b(80, 50, 104));
    Stitcher stitcher(first.size(), Direction::Right, 2);
    stitcher.add(first, {});
    stitcher.add(second, {40, 0});
    EXPECT_EQ(cv::Vec3b(stitcher.result().pixels + 190 * 3), cv::Vec3b(80, 100, 104));
}

}  // namespace
