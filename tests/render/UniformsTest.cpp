#include "render/looks/Uniforms.h"

#include "render/REKEffectModel.h"
#include "render/looks/Deformation.h"

#include <gmock/gmock.h>

namespace render {
namespace {

TEST(Uniforms, OffsetsShrinkWithTheZoom) {
    const REKEffectModel model(nullptr, {480, 640}, {2, 2});
    const auto offsets = std::get<Floats>(uniform::nXnOffset(3, 1).value(model)).values;
    ASSERT_EQ(offsets.size(), 18U);
    EXPECT_THAT(std::vector(offsets.begin(), offsets.begin() + 4),
                testing::Pointwise(testing::FloatEq(), {-1 / 960.0F, -1 / 1280.0F, 0.0F, -1 / 1280.0F}));
    EXPECT_TRUE(plainKernel(10).empty());
}

TEST(Uniforms, KernelsPairTheirTexelsOutwardFromTheCentre) {
    const auto gaussian = gaussianKernel(9);
    ASSERT_EQ(gaussian.size(), 25U);
    double total = 0;
    for (const Sample& sample : gaussian)
        total += sample.weight;
    EXPECT_NEAR(total, 1, 1e-9);
    const double one = std::exp(-1 / 18.0);
    const double two = std::exp(-4 / 18.0);
    EXPECT_EQ(gaussian[12].offset, QPointF(0, 0));
    EXPECT_EQ(gaussian[13].offset, QPointF((one + 2 * two) / (one + two), 0));
    EXPECT_NEAR(gaussian[13].weight / gaussian[12].weight, one + two, 1e-9);
    EXPECT_EQ(averageKernel(9)[1].offset, QPointF(-1.5, -3.5));
    EXPECT_EQ(averageKernel(1).size(), 1U);
}

TEST(Uniforms, ScratchesStayInOrderInsideAnyPicture) {
    for (const int width : {1, 10, 320, 1024}) {
        std::set<int> counts;
        for (int frame = 0; frame < 300; ++frame) {
            const auto record = getNoiseRandomInfo(width, 3, 3);
            counts.insert(record[1]);
            ASSERT_EQ(record[2], width);
            for (int line = 0; line < record[1]; ++line) {
                ASSERT_GE(record[4 + 2 * line], line == 0 ? 0 : record[2 + 2 * line]);
                ASSERT_LT(record[4 + 2 * line], std::max(width - 10, 1));
                ASSERT_THAT(record[5 + 2 * line], testing::AllOf(testing::Ge(1), testing::Le(width == 1024 ? 4 : 1)));
            }
        }
        EXPECT_THAT(counts, testing::ElementsAre(0, 1, 2));
    }
}

TEST(Deformation, PixelsTakeTheirColourFromThePrescribedPlaces) {
    struct Case {
        Deformation deformation;
        QPoint pixel;
        QPointF source;
    };
    using enum Deformation;
    for (const auto& [deformation, pixel, source] :
         {Case{BigFace, {0, 0}, {0, 0}}, Case{BigFace, {420, 240}, {370, 240}}, Case{Tunnel, {320, 0}, {320, 120}},
          Case{Tunnel, {330, 240}, {330, 240}}, Case{SuperChin, {320, 240}, {320, 240}},
          Case{SuperChin, {370, 240}, {386.667, 240}}, Case{Whirl, {0, 0}, {0, 0}},
          Case{Whirl, {520, 240}, {504.776, 316.537}}}) {
        EXPECT_LT((deformationSource(deformation, {640, 480}, pixel) - source).manhattanLength(), 0.01)
            << pixel.x() << ", " << pixel.y();
    }
}

}  // namespace
}  // namespace render
