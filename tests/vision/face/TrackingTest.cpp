#include "Printing.h"
#include "vision/face/Merging.h"
#include "vision/face/Tracker.h"

#include <gmock/gmock.h>

namespace face {
namespace {

using testing::ElementsAre;

Rect square(int x, int y, int side) {
    return {x, y, side, side};
}

std::vector<Rect> after(void (*merge)(Rects&), Rects rects) {
    merge(rects);
    return {rects.begin(), rects.end()};
}

TEST(Merging, AveragesRectanglesCloserThanAThirdOfTheSmaller) {
    EXPECT_THAT(after(ZQ_PostProcess1, {square(0, 0, 60), square(18, 0, 60)}), ElementsAre(square(9, 0, 60)));
    EXPECT_EQ(after(ZQ_PostProcess1, {square(0, 0, 60), square(20, 0, 60)}).size(), 2);
    // The mean is of all members, not of the two clusters that met last.
    EXPECT_THAT(after(ZQ_PostProcess1, {square(0, 0, 60), square(200, 0, 60), square(2, 0, 60), square(16, 0, 60)}),
                ElementsAre(square(6, 0, 60), square(200, 0, 60)));
}

TEST(Merging, KeepsTheLargerOfTwoThatCoverEachOther) {
    const Rect large = square(0, 0, 100);
    EXPECT_THAT(after(ZQ_PostProcess, {square(5, 5, 30), large, large}), ElementsAre(large));
    EXPECT_THAT(after(ZQ_PostProcess, {square(79, 0, 40), large}), ElementsAre(large));
    EXPECT_EQ(after(ZQ_PostProcess, {square(80, 0, 40), large}).size(), 2);
}

class Tracking : public testing::Test {
protected:
    void see(const Rects& detections, const Rects& foundAround = {}) {
        tracker.ZQ_TKProcess(detections, [&](const Rect&) { return foundAround; });
    }

    Tracker tracker;
    Tracker::Faces& faces = tracker.faces();
};

TEST_F(Tracking, MatchesAboveAFifthOfOverlap) {
    for (const auto& [shared, hits] : {std::pair{204, 1}, {205, 2}}) {
        faces.clear();
        see({{0, 0, 1024, 10}});
        see({{1024 - shared, 0, 1024, 10}});
        EXPECT_EQ(faces[0].hits, hits);
        EXPECT_EQ(faces.size(), 3 - hits);
    }
}

TEST_F(Tracking, MovesTheReportedRectangleOnlyBeyondTenPixels) {
    see({square(50, 50, 100)});
    see({square(60, 40, 100)});
    EXPECT_EQ(faces[0].reported, square(50, 50, 100));
    see({square(56, 45, 110)});
    EXPECT_EQ(faces[0].reported, square(61, 50, 100));
}

TEST_F(Tracking, ResizesAfterThreeFramesInARow) {
    for (const int side : {100, 130, 130, 100, 130, 130}) {
        see({square(0, 0, side)});
        EXPECT_EQ(faces[0].reported.width, 100);
    }
    see({square(0, 0, 130)});
    EXPECT_EQ(faces[0].reported, square(0, 0, 130));
    for (const int reported : {130, 130, 100}) {
        see({square(0, 0, 100)});
        EXPECT_EQ(faces[0].reported.width, reported);
    }
}

TEST_F(Tracking, SearchesAroundAMissedFaceAndDropsItAfterTwoMisses) {
    see({square(50, 50, 60)});
    see({});
    see({}, {square(52, 50, 60), square(56, 54, 64)});
    EXPECT_EQ(faces[0].current, square(54, 52, 62));
    EXPECT_EQ(faces[0].hits, 2);
    see({});
    EXPECT_EQ(faces.size(), 1);
    see({});
    EXPECT_EQ(faces.size(), 0);
}

TEST_F(Tracking, DropsTheLessSeenOfTwoOverlappingFacesOrElseTheEarlier) {
    see({square(0, 0, 100), square(60, 0, 100)});
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces[0].current.x, 60);
    see({square(0, 0, 100), square(61, 0, 100)});
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces[0].current.x, 61);
}

TEST(SearchAround, TriesTheNeighbouringWindowSizes) {
    const int widths[] = {20, 25, 31, 39, 49, 61};
    const auto range = [&](int width, std::size_t scales = 6) {
        const ScanArea scan = areaAround(square(0, 0, width), std::span(widths, scales), {320, 240});
        return std::pair(scan.smallestWidth, scan.largestWidth);
    };
    EXPECT_EQ(range(24), std::pair(20, 25));
    EXPECT_EQ(range(31), std::pair(25, 49));
    EXPECT_EQ(range(48), std::pair(31, 61));
    EXPECT_EQ(range(49), std::pair(49, 61));
    EXPECT_EQ(range(70), std::pair(49, 61));
    EXPECT_EQ(range(20, 1), std::pair(20, 20));
    EXPECT_EQ(areaAround(square(5, 200, 40), widths, {320, 240}).area, (Rect{0, 190, 60, 50}));
}

TEST(SmileLevels, FollowTheLastTenCounts) {
    const std::pair<std::vector<int>, int> cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 6}, 2},
        {{2, 2, 2, 3}, 1},
        {{1, 1, 1, 3}, 0},
        {{1, 1, 9, 1}, 1},
        {{9, 9, 9, 0}, 0},
        {{20, 20, 4}, 4},
        {{100}, 5},
        {{100, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 2},
    };
    for (const auto& [counts, level] : cases) {
        SmileHistory history;
        for (const int count : counts)
            history.record(count);
        EXPECT_EQ(history.g_GetSDResult(counts.back()), level) << testing::PrintToString(counts);
    }
}

}  // namespace
}  // namespace face
