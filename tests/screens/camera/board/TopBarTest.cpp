#include "BoardTest.h"
#include "common/CaptureNotifications.h"
#include "frame/RVConfiguration.h"
#include "screens/camera/board/BoardNotifications.h"
#include "screens/camera/board/DetailPanel.h"
#include "screens/camera/board/RVCaptureOpView.h"
#include "screens/camera/board/RVGradienter.h"

#include <QtMath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr unsigned kPhotoMask = kOpHome | kOpFlash | kOpSwitchCamera | kOpMoreInfo | kOpEffectPicker;

class TopBar : public test::BoardTest {
protected:
    void showComponents(unsigned mask) {
        bar->setComponentsMask(mask);
        bar->updateUI();
    }

    std::shared_ptr<RVCaptureOpView> bar = stage().add<RVCaptureOpView>(QRectF(0, 0, 950, 768));
    RVCameraConfiguration& settings = RVConfiguration::instance().cameraConfiguration;
};

TEST_F(TopBar, FlashChoosersSendTheirOwnCodes) {
    const std::tuple<unsigned, QString, int> cases[] = {
        {kOpFlash, "flashAuto", 2}, {kOpTorch, "flashTorch", 3}, {kOpFrontFlash, "flashOn", 0x10001}};
    for (const auto& [mask, choice, code] : cases) {
        showComponents(mask);
        tapPicture("flashOff");
        tapPicture(choice);
        EXPECT_EQ(sentValue(camera::kFlashTypeKey), code);
        EXPECT_EQ(takeSent().size(), 1u);
        EXPECT_FALSE(findPicture("flashOff"));
    }
    bar->setFlashBtnState(1);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(TopBar, RecordingShowsTheNameAloneAndMovesTheTorchUp) {
    showComponents(kOpTorch | kOpRandomEffect | kOpEffectName);
    base::notifications().post(kItemNameChangeNotification, nullptr, {{kItemNameKey, "Sunset"}});
    EXPECT_EQ(centerOf(*findPicture("flashOff")), QPointF(40, 40));
    EXPECT_FALSE(findPicture("effectSelectBtn"));
    tapText("Sunset");
    EXPECT_THAT(takeSent(), IsEmpty());

    showComponents(kPhotoMask);
    EXPECT_EQ(centerOf(*findPicture("effectSelectBtn")), QPointF(905, 728));
    tapText("Sunset");
    EXPECT_EQ(sentValue(camera::kSelectTargetKey), 1);
    longPress({905, 728});
    EXPECT_THAT(takeSent(), ElementsAre(RVActionSelectViewMoveIn, RVActionClearEffect));
}

TEST_F(TopBar, HastyTapsAreDropped) {
    showComponents(kOpRandomEffect | kOpSwitchCamera);
    for (const QPointF button : {QPointF(905, 40), QPointF(40, 40)}) {
        for (int tap = 0; tap < 3; ++tap) {
            press(button);
            release();
            wait(0.3);
        }
        EXPECT_EQ(takeSent().size(), 2u);
    }
}

TEST_F(TopBar, MenuSwitchesTheOverlaysWhichGoWithIt) {
    showComponents(kPhotoMask);
    tapPicture("moreOpen");
    tapPicture("moreItem1");
    tapPicture("moreItem2");
    EXPECT_TRUE(settings.showGrid && settings.showGradienter && !settings.showISO);
    EXPECT_TRUE(findPicture("grid") && find<RVGradienter>() && findPicture("moreItem2On"));

    bar->componentsHidden();
    bar->componentsHidden();
    wait();
    EXPECT_FALSE(findPicture("grid") || findPicture("captureHomeBtn"));
    bar->showComponents();
    EXPECT_TRUE(findPicture("grid") && findPicture("moreOpen"));

    showComponents(kOpHome);
    EXPECT_FALSE(findPicture("grid") || find<RVGradienter>());
    EXPECT_TRUE(settings.showGrid);
}

TEST_F(TopBar, LevelStaysOnTheHorizon) {
    settings.showGradienter = true;
    showComponents(kPhotoMask);
    device::tilt(10);
    wait(1);
    const QTransform turn = findPicture("gradienterBG")->transform();
    EXPECT_NEAR(qRadiansToDegrees(std::atan2(turn.m12(), turn.m11())), -10, 1.5);
}

TEST_F(TopBar, ShapeIsAnnouncedOnlyWhenItChanges) {
    std::vector<int> shapes;
    base::notifications().addObserver(this, kTiltShiftModeChanged, [&](const base::Notification& change) {
        shapes.push_back(change.userInfo.value(kChosenItemKey).toInt());
    });
    for (const int shape : {0, 2, 2, 4})
        bar->setTSMode(shape);
    EXPECT_THAT(shapes, ElementsAre(2, 3));
}

TEST_F(TopBar, PickedColourKeepsItsHueClassAndLeavesTheDetails) {
    settings.showISO = true;
    showComponents(kPhotoMask);
    bar->updateDetailInfo({{kRMKImagePropertyExifISOSpeedRatings, QVariantList{200}},
                           {kRMKImagePropertyExifFNumber, 2.4},
                           {kRMKImagePropertyExifExposureTime, 1.0 / 60}});
    bar->updateDetailInfo({});
    bar->updateDetailInfo({{kRMKImagePropertyDecolorSelected, 0x03FF8000u}});
    EXPECT_THAT(texts(), testing::IsSupersetOf<QString>({"ISO 200", "0.00mm", "f/2.4", "1/60s"}));
    EXPECT_EQ(settings.colorSplashColor, 0x03FF8000u);

    showComponents(kOpColorSplashLock);
    tapPicture("unlockBtn");
    EXPECT_TRUE(settings.colorSplashLocked);
    EXPECT_EQ(findPicture("lockBtn")->backgroundColor(), QColor::fromRgbF(255 / 256.f, 0.5f, 0));
}

TEST(ExposureTime, ReadsRightAtAnySpeed) {
    const std::pair<double, QString> cases[] = {{0, "1/1s"}, {1.0 / 4000, "1/4000s"}, {0.0333, "1/30s"},
                                                {1, "1/1s"}, {1.5, "1.5s"},           {8, "8s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(camera::exposureTimeText(seconds), text);
}

}  // namespace
