#include "screens/editor/CropGeometry.h"
#include "screens/editor/CropTool.h"
#include "support/ui/UiTest.h"

namespace editor {
namespace {

using enum RVCropViewType;

TEST(CropGeometry, ARectangleFollowsItsPicture) {
    const QRect crop(10, 20, 100, 50);
    EXPECT_EQ(turnedRect(crop, {400, 300}, Turn::Left), QRect(20, 290, 50, 100));
    EXPECT_EQ(turnedRect(crop, {400, 300}, Turn::Right), QRect(230, 10, 50, 100));
    EXPECT_EQ(turnedRect(crop, {400, 300}, Turn::Mirror), QRect(290, 20, 100, 50));
    EXPECT_EQ(turnedRect(crop, {400, 300}, Turn::Flip), QRect(10, 230, 100, 50));
}

TEST(CropGeometry, ANewRatioIsPlacedOnTheOldFrame) {
    const struct {
        RVCropViewType type;
        bool turned;
        QSizeF picture;
        QRectF old;
        QRectF expected;
    } cases[] = {
        {Ratio1x1, false, {600, 450}, {0, 0, 600, 450}, {75, 0, 450, 450}},
        {Ratio1x1, false, {600, 450}, {0, 0, 200, 100}, {0, 0, 200, 200}},
        {Ratio1x1, false, {600, 450}, {30, 40, 100, 100}, {30, 40, 100, 100}},
        {Ratio1x1, false, {600, 450}, {50, 100, 500, 100}, {75, 0, 450, 450}},
        {Ratio3x2, false, {600, 450}, {0, 0, 600, 450}, {0, 25, 600, 400}},
        {Ratio3x2, false, {600, 200}, {0, 0, 600, 200}, {150, 0, 300, 200}},
        {Ratio3x2, true, {450, 600}, {0, 0, 450, 600}, {25, 0, 400, 600}},
        {Ratio3x2, false, {450, 600}, {0, 0, 450, 600}, {0, 150, 450, 300}},
        {Ratio16x9, true, {640, 480}, {0, 60, 640, 360}, {160, 0, 270, 480}},
        {Freedom, false, {600, 450}, {1, 2, 300, 40}, {1, 2, 300, 40}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frameForType(c.type, c.turned, c.old, c.picture), c.expected);
}

TEST(CropGeometry, EveryRatioIsKeptAndStaysInsideThePicture) {
    for (const QSizeF picture : {QSizeF(752, 564), QSizeF(582, 776), QSizeF(752, 94), QSizeF(500, 500)}) {
        const auto [w, h] = std::pair(picture.width(), picture.height());
        for (const QRectF old : {QRectF(0, 0, w, h), QRectF(0, h - 40, w, 40), QRectF(w - 40, 0, 40, h),
                                 QRectF(5, 5, w - 10, 40), QRectF(w - 60, h - 40, 60, 40)}) {
            for (const RVCropViewType type : {Ratio1x1, Ratio3x2, Ratio16x9}) {
                for (const bool turned : {false, true}) {
                    const QRectF frame = frameForType(type, turned, old, picture);
                    EXPECT_TRUE(QRectF(-1e-6, -1e-6, w + 1e-5, h + 1e-5).contains(frame));
                    EXPECT_NEAR(frame.height() / frame.width(), *fixedRatioOf(type, turned), 1e-9);
                }
            }
        }
    }
}

TEST(CropGeometry, ACornerObeysTheBoundaryTheRatioAndTheLeastSize) {
    const struct {
        std::optional<double> ratio;
        QPointF delta;
        double scale;
        QPointF expected;
    } cases[] = {
        {{}, {500, 10}, 2, {400, 210}},    // Slides along the edge.
        {1.0, {500, 500}, 2, {200, 200}},  // Stops short of it.
        {1.0, {20, 0}, 2, {210, 210}},     // Keeps to the diagonal.
        {{}, {-62, 0}, 2, {138, 200}},     // 38 points.
        {{}, {-63, 0}, 2, {200, 200}},     //
        {{}, {-55, 0}, 1, {200, 200}},     // Under 50 pixels.
        {{}, {10, 10}, 0.1, {210, 210}},   // Too small already, but growing.
        {{}, {230, -60}, 2, {200, 200}},   // Beyond 8:1.
    };
    for (const auto& c : cases)
        EXPECT_EQ(draggedCorner({{200, 200}, {100, 100}, c.ratio}, c.delta, {0, 0, 400, 400}, c.scale), c.expected);
}

TEST(CropGeometry, AStrokeGrowsToAUsableFrame) {
    EXPECT_EQ(validNewCropRect({100, 100, 60, 0}, {600, 400}, 2), QRectF(100, 81, 60, 38));
    EXPECT_EQ(validNewCropRect({100, 100, 60, 0}, {600, 400}, 1), QRectF(100, 75, 60, 50));
    EXPECT_EQ(validNewCropRect({50, 100, 480, 10}, {600, 400}, 2), QRectF(50, 75, 480, 60));
    EXPECT_EQ(validNewCropRect({595, 0, 5, 80.7}, {600, 400}, 2), QRectF(562, 0, 38, 80));
}

/// A photo of 1200 x 900 pixels, shown at (100, 100) at half its size.
class Cropping : public test::UiTest {
protected:
    void open(RVCropViewType type, std::optional<QRect> applied = {}) {
        tool.open(stage(), {{0, 44, 768, 700}, {100, 100, 600, 450}, {1200, 900}, false, applied}, type);
    }
    CropTool tool;
};

TEST_F(Cropping, TheFrameIsResizedAndMovedAndSlidesAlongAnEdge) {
    open(Freedom);
    drag({300, 200}, {350, 250});
    EXPECT_EQ(tool.pendingCrop(), std::nullopt);
    drag({700, 550}, {500, 400});
    EXPECT_EQ(tool.pendingCrop(), QRect(0, 0, 800, 600));
    drag({300, 250}, {350, 200});
    EXPECT_EQ(tool.pendingCrop(), std::optional(QRect(0, 0, 800, 600))) << "the middle handle moves all or nothing";
    drag({250, 180}, {300, 130});
    EXPECT_EQ(tool.pendingCrop(), QRect(100, 0, 800, 600));
}

TEST_F(Cropping, AStrokeOutsideTheFrameReplacesItAndATapDoesNot) {
    open(Freedom, QRect(0, 0, 200, 200));
    tap({500, 400});
    EXPECT_EQ(tool.pendingCrop(), std::nullopt);
    EXPECT_EQ(findAll<RVCropControlCell>().size(), 5u);
    drag({500, 400}, {760, 500});
    EXPECT_EQ(tool.pendingCrop(), QRect(800, 600, 400, 200));
}

TEST_F(Cropping, GoingBackToTheWholePhotoUndoesAnAppliedCrop) {
    const QRect whole(0, 0, 1200, 900);
    open(Freedom, QRect(0, 0, 600, 600));
    drag({400, 400}, {750, 600});
    EXPECT_EQ(tool.pendingCrop(), whole);

    open(Freedom, QRect(0, 0, 600, 600));
    tool.choose(Original);
    tool.choose(Original);
    EXPECT_EQ(tool.pendingCrop(), whole);
    EXPECT_THAT(findAll<RVCropControlCell>(), testing::IsEmpty());
}

}  // namespace
}  // namespace editor
