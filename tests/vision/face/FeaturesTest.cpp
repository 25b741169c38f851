#include "Printing.h"
#include "vision/face/Pipeline.h"

#include <gmock/gmock.h>

namespace face {
namespace {

using testing::ElementsAre;

class Picture {
public:
    Picture(Size size, auto levelAt) : size_(size) {
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x)
                pixels_.push_back(static_cast<std::uint8_t>(levelAt(x, y)));
        }
        g_IntegralImage(view(), integrals());
    }

    GreyView view() const { return {pixels_.data(), size_, size_.width}; }
    Integrals integrals() { return {size_, sums_, squares_}; }

private:
    Size size_;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint32_t> sums_ = std::vector<std::uint32_t>(Integrals::entriesFor(size_));
    std::vector<std::uint64_t> squares_ = std::vector<std::uint64_t>(sums_.size());
};

TEST(Scales, GrowByAQuarterAndMoreFinelyInStillPictures) {
    const auto windows = [](ZQFDMode mode) {
        std::vector<int> widths;
        faceScales({320, 100}, mode).forEach([&](int, Scale scale) { widths.push_back(scale.of(20)); });
        return widths;
    };
    EXPECT_THAT(windows(ZQFDMode::Video), ElementsAre(20, 25, 31, 39, 49, 61, 76, 95));
    EXPECT_THAT(windows(ZQFDMode::Still), ElementsAre(20, 25, 31, 39, 49, 61, 70, 81, 93));
}

TEST(Strips, OverlapInTheMiddleAndStayInsideNarrowPictures) {
    EXPECT_EQ(searchStrip(0, {320, 240}), (Rect{0, 0, 80, 240}));
    EXPECT_EQ(searchStrip(1, {320, 240}), (Rect{60, 0, 120, 240}));
    EXPECT_EQ(searchStrip(3, {320, 240}), (Rect{240, 0, 80, 240}));
    EXPECT_EQ(searchStrip(1, {40, 240}), (Rect{0, 0, 40, 240}));
}

TEST(Reductions, PickAverageRepeatAndInterpolate) {
    const Picture ramp({6, 2}, [](int x, int y) { return 10 * x + 100 * y; });
    std::array<std::uint8_t, 3> out{};
    g_ReSize1(ramp.view(), Scale::ratio(3, 2), {3, 1}, out);
    EXPECT_THAT(out, ElementsAre(0, 20, 30));
    g_ReSize(ramp.view(), 2 << 15, {3, 1}, out);
    EXPECT_THAT(out, ElementsAre(55, 75, 95));
    g_ReSize(ramp.view(), 1 << 14, {3, 1}, out);
    EXPECT_THAT(out, ElementsAre(0, 0, 10));
    interpolateRows(ramp.view(), {3, 1}, out);
    EXPECT_THAT(out, ElementsAre(5, 25, 45));
}

TEST(Patterns, NumberTheNeighboursClockwiseFromTheTopLeft) {
    const Point neighbours[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    for (int bit = 0; bit < 8; ++bit) {
        const auto cell = [&](int x, int y) {
            return (x == 1 && y == 1) || (x == neighbours[bit].x && y == neighbours[bit].y);
        };
        std::array<std::uint8_t, 1> code{};
        computeCodes(Picture({3, 3}, cell).view(), 1, code);
        EXPECT_EQ(code[0], 1 << bit);

        const Picture blocks(kFaceWindow,
                             [&](int x, int y) { return x >= 2 && y >= 1 && cell((x - 2) / 4, (y - 1) / 3); });
        EXPECT_EQ(BlockGrid({.box = {2, 1, 12, 9}}, kFaceWindow).codeIn(greySums(blocks.view())), 1 << bit);
    }
}

TEST(Gradients, FallIntoTheBinOfTheirSlope) {
    struct Case {
        int dx, dy, bin;
    };
    for (const auto [dx, dy, bin] : {Case{1, -2, 0}, {2, -2, 1}, {3, 0, 2}, {-2, -1, 2}, {2, 2, 3}, {0, 1, 3}}) {
        const Picture slope(kSmileWindow, [=](int x, int y) { return 100 + dx * x + dy * y; });
        const BlockSums sums = g_IntergalHOG(slope.view());
        for (int table = 0; table < kGradientBins; ++table) {
            const int expected = table == bin ? 24 * 18 * 2 * (std::abs(dx) + std::abs(dy)) : 0;
            EXPECT_EQ(sums[(table + 1) * 25 * 19 - 1], expected) << dx << ',' << dy;
        }
    }
}

TEST(Cascades, KeepOneRunningSumAndPassAtTheThreshold) {
    const int votes[] = {5, 5, -3};
    const auto run = [&](std::vector<Stage> stages) { return runCascade(stages, [&](int k) { return votes[k]; }); };
    EXPECT_EQ(run({{2, 10}, {1, 7}}), 7);
    EXPECT_EQ(run({{2, 10}, {1, 8}}), std::nullopt);
    EXPECT_EQ(run({{2, 11}, {1, 0}}), std::nullopt);
}

TEST(HaarFeatures, VoteByTheirBin) {
    const HaarModel model{.bins = {99, 1, 2}};
    const HaarFeature feature{.low = -4, .high = 4, .firstBin = 1, .binShift = 2, .alphaBelow = -7, .alphaAbove = 7};
    for (const auto& [value, vote] : {std::pair{-5, -7}, {-4, 1}, {-1, 1}, {0, 2}, {3, 2}, {4, 7}})
        EXPECT_EQ(voteOf(model, feature, value), vote) << value;
}

// The largest windows are where 32-bit sums, and a table of only 500 reciprocals, would fail.
TEST(HaarFeatures, MeasureAnEdgeAlikeAtEverySizeAndContrast) {
    const HaarFeature edge{.a = {0, 0, 24, 18}, .b = {12, 0, 12, 18}, .weight = 2048};
    const auto measure = [&](int width, int dark, int bright) {
        const Rect window{0, 0, width, width * 3 / 4};
        Picture picture({window.width, window.height}, [=](int x, int) { return x < width / 2 ? dark : bright; });
        const Integrals integrals = picture.integrals();
        const int deviation = standardDeviation(integrals, window);
        EXPECT_NEAR(deviation, (bright - dark) / 2, 4) << width;
        return HaarWindow(integrals.sums.data(), integrals.stride(), width, deviation)
            .valueOf(g_ToDifferentScale(edge, kSmileWindow, Scale::ratio(width, 24), integrals.stride()));
    };
    // Every pixel is one deviation from the mean, and the values have 20 fraction bits.
    for (const int width : {24, 72, 96, 240, 600}) {
        EXPECT_NEAR(measure(width, 0, 254), 1 << 20, 1 << 17) << width;
        EXPECT_NEAR(measure(width, 60, 180), 1 << 20, 1 << 17) << width;
    }
    EXPECT_EQ(standardDeviation(Picture({20, 20}, [](int, int) { return 0; }).integrals(), {0, 0, 20, 20}), 1);
}

TEST(HaarCascade, ScansOnlyTheGivenWidthsAndNeverLetsAFeatureLeaveThePicture) {
    // At scale 1.25 this feature's cells round up from 2.5 to 3 pixels, and it ends 2 pixels beyond the window.
    const HaarModel acceptsAll{.features = {{.a = {12, 0, 8, 4}, .b = {14, 0, 4, 4}}}, .stages = {{1, 0}}};
    Picture picture({32, 29}, [](int, int) { return 0; });
    std::vector<std::uint8_t> buffer(4096);
    Arena arena(buffer);
    const HaarCascade cascade(arena, acceptsAll, 1, faceScales({32, 29}, ZQFDMode::Video));
    const Rects found = cascade.ZQ_HDInArea(picture.integrals(), {{0, 1, 32, 28}, 21, 25});
    EXPECT_THAT(std::vector(found.begin(), found.end()), ElementsAre(Rect{0, 1, 25, 25}, Rect{3, 1, 25, 25}));
}

TEST(SmileArea, ReachesBeyondTheFaceButNotThePicture) {
    const ScanArea inside = smileArea({100, 50, 100, 100}, {320, 240});
    EXPECT_EQ(inside.area, (Rect{73, 50, 155, 125}));
    EXPECT_EQ(inside.smallestWidth, 66);
    const ScanArea cut = smileArea({10, 20, 200, 200}, {300, 240});
    EXPECT_EQ(cut.area, (Rect{0, 20, 300, 220}));
    EXPECT_EQ(cut.smallestWidth, 150);
}

}  // namespace
}  // namespace face
