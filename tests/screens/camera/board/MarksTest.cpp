#include "BoardTest.h"
#include "screens/camera/actions/RVSequence.h"
#include "screens/camera/board/RVFEWOpView.h"
#include "screens/camera/board/RVFlyAnimationView.h"
#include "screens/camera/board/RVZoomBar.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Marks : public test::BoardTest, public RVFEWOpViewDelegate {
protected:
    Marks() {
        marks->setDelegate(this);
        marks->setEnableManipulateFocus(true);
        marks->setEnableManipulateExposure(true);
    }

    void fewViewVisibleChanged(RVFEWOpView&, bool visible) override { heard << (visible ? "shown" : "hidden"); }
    void fewViewFePosChanged(RVFEWOpView&, QPointF point) override { hear("both", point); }
    void fewViewFocusPosChanged(RVFEWOpView&, QPointF point) override { hear("focus", point); }
    void fewViewExposurePosChanged(RVFEWOpView&, QPointF point) override { hear("exposure", point); }
    void hear(const QString& what, QPointF point) {
        heard << what;
        lastPoint = point;
    }

    std::shared_ptr<RVFEWOpView> marks = stage().add<RVFEWOpView>(QRectF(0, 0, 1000, 750));
    QStringList heard;
    QPointF lastPoint;
};

TEST_F(Marks, TapPlacesWhatMayBePlacedForTwoSeconds) {
    tap({30, 300});
    EXPECT_THAT(heard, IsEmpty());
    tap({500, 300});
    EXPECT_EQ(lastPoint, QPointF(0.5, 0.4));
    EXPECT_EQ(centerOf(*findPicture("exposureIcon")), QPointF(500, 300));
    wait(2);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("shown", "both", "hidden"));

    marks->setEnableManipulateFocus(false);
    tap({200, 300});
    EXPECT_THAT(heard, ElementsAre("shown", "exposure"));
    EXPECT_FALSE(findPicture("focusIcon"));
}

TEST_F(Marks, ExposureFollowsADragAndFocusWaitsForItsEnd) {
    tap({500, 300});
    heard.clear();
    press({500, 300});
    moveTo({200, 300});
    wait(3);
    EXPECT_GT(heard.count("exposure"), 1);
    EXPECT_FALSE(heard.contains("hidden"));
    release();
    EXPECT_NEAR(lastPoint.x(), 0.2, 0.02);

    heard.clear();
    drag({500, 300}, {700, 300});
    wait(2.1);
    EXPECT_THAT(heard, ElementsAre("focus", "hidden"));
}

TEST_F(Marks, ACameraWithoutFocusShowsNoFocusMarks) {
    marks->setSupportFocus(false);
    marks->showTime();
    EXPECT_TRUE(findPicture("exposureIcon"));
    EXPECT_FALSE(findPicture("focusIcon") || findPicture("auotFocusMark") || findPicture("meteringLabel"));
}

class ZoomBar : public test::BoardTest, public RVZoomBarDelegate {
protected:
    void zoomBarValueWillChange(RVZoomBar&) override { isHeld = true; }
    void zoomBarValueChanged(RVZoomBar&, double value) override { zoom = value; }
    void zoomBarFinishAction() override { isHeld = false; }

    bool isHeld = false;
    double zoom = 0;
};

TEST_F(ZoomBar, GrowsToTheLeftAndFadesOnlyAfterTheFingerHasGone) {
    const auto bar = stage().add<RVZoomBar>(QRectF(362, 15, 300, 50));
    bar->setDelegate(this);
    bar->setZoomValue(0.5);
    EXPECT_EQ(bar->zoomValue(), 1);
    EXPECT_EQ(zoom, 0);

    press({666, 40});
    moveTo({300, 40});
    wait(6);
    EXPECT_TRUE(isHeld && bar->isShown());
    EXPECT_EQ(zoom, 2);
    release();
    wait(4.5);
    EXPECT_TRUE(!isHeld && bar->isShown());
    wait(1.5);
    EXPECT_FALSE(bar->isShown());
}

using FlyView = test::BoardTest;

TEST_F(FlyView, TossesAFallingPictureUpFirstAndThenHides) {
    const auto view = stage().add<RVFlyAnimationView>(stage().bounds());
    const QVariantMap flight{
        {"RelativePath", "modeBtn.png"}, {"StartPoint", "{100, 100}"}, {"EndPoint", "{300, 400}"}, {"Scale", "0.5"}};
    RVSequence::registerTarget(
        view.get(), [] {}, RVActionUpdateUI);
    RVSequence sequence({std::make_shared<RVLayerAnimation>(RVActionUpdateUI, flight)});
    sequence.start();
    const ui::View* picture = findPicture("modeBtn");
    wait(0.03);
    EXPECT_LT(picture->presentation().center.y(), 100);
    EXPECT_TRUE(sequence.running());
    wait(0.3);
    EXPECT_FALSE(sequence.running());
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(picture->frame(), QRectF(290, 390, 20, 20));
}

}  // namespace
