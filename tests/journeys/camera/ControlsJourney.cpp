#include "CameraJourney.h"
#include "capture/RMKMediaSession.h"
#include "capture/imports/RMKCameraImport.h"
#include "capture/layers/RMKMediaCameraLayer.h"
#include "common/ImageTools.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"
#include "platform/gl/Director.h"
#include "platform/ui/Application.h"
#include "render/RVCategory.h"
#include "screens/camera/board/RVCaptureOpView.h"
#include "screens/camera/board/RVGradienter.h"
#include "screens/camera/board/RVSVCell.h"
#include "screens/camera/board/RVSelectViewButton.h"
#include "screens/camera/framework/RVCaptureModeControlView.h"

#include <QRegularExpression>

namespace {

/// The mean difference of a channel between two pictures, away from their edges.
double difference(const QImage& first, const QImage& second) {
    const auto thumbnail = [](const QImage& picture) {
        return picture.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = thumbnail(first), b = thumbnail(second);
    double sum = 0;
    for (int y = 3; y < 13; ++y) {
        for (int x = 3; x < 13; ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    }
    return sum / 300;
}

/// The middle of what the cameras look at.
QImage sceneOfSize(QSize size) {
    return common::scaleImageNew(image::Image::fromFile(base::configPath("scene.jpg")), size).bitmap();
}

struct Controls : test::CameraJourney {
    Controls() { useStillScene(); }

    RMKCameraImport& import() const { return *camera().captureController().cameraImport(); }
    std::shared_ptr<RMKMediaCameraLayer> layer() const { return camera().captureController().cameraLayer(); }
    int liveEffect() const { return static_cast<int>(layer()->effectInfo()->effectID); }

    void openPicker() {
        tap(*find<RVSelectViewButton>());
        waitUntilReady();
    }
    void swipe(double distance) {
        flick(kPreview, kPreview + QPointF(distance, 0));
        waitUntilReady();
    }
};

TEST_F(Controls, ThePickerChangesTheLiveEffectAndKeepsFavourites) {
    openCamera();
    const QImage plain = screenshot();
    openPicker();
    EXPECT_TRUE(gl::Director::shared().hasSkipFrame());
    tap(*findAll<RVSVCell>().at(3));
    wait(1);
    const int chosen = settings().curEffectID();
    EXPECT_NE(chosen, 0);
    EXPECT_EQ(liveEffect(), chosen);
    screenshot("camera-picker");

    tapPicture("likeBtn.png");
    const auto categories = RVCategory::categoriesWithKey(render::kCommonCaptureCategoriesKey);
    const auto favourites = *std::ranges::find(categories, render::kFavouritesCategoryName, &RVCategory::name);
    EXPECT_EQ(favourites->itemsID(), QStringList(QString::number(chosen)));
    wait(0.5);
    tapPicture(favourites->icon());
    EXPECT_EQ(findAll<RVSVCell>().size(), 1u);
    tapPicture("unlikeBtn.png");
    wait(0.5);
    EXPECT_TRUE(sees("Empty now :-("));
    const auto saved = RVCategory::categoriesWithKey(render::kCommonCaptureCategoriesKey);
    EXPECT_TRUE((*std::ranges::find(saved, render::kFavouritesCategoryName, &RVCategory::name))->itemsID().isEmpty());
    EXPECT_TRUE(findAll<RVSVCell>().empty());
    EXPECT_EQ(liveEffect(), chosen);

    tap(kPreview);
    waitUntilReady();
    EXPECT_FALSE(gl::Director::shared().hasSkipFrame());
    EXPECT_GT(difference(screenshot(), plain), 3);
    pressShutter();
    EXPECT_EQ(RVAPVInfo::lastItem()->attachedEffectIDs(), QString::number(chosen));

    longPress(centerOf(*find<RVSelectViewButton>()));
    EXPECT_EQ(liveEffect(), 0);
}

TEST_F(Controls, SwipesStepThroughTheEffectsAndTheDiceRollsOne) {
    settings().isPhoto = false;
    openCamera();
    swipe(200);
    const int first = liveEffect();
    swipe(200);
    EXPECT_NE(liveEffect(), first);
    swipe(-200);
    EXPECT_EQ(liveEffect(), first);
    EXPECT_EQ(settings().curEffectID(), first);

    std::set<int> rolled;
    for (int roll = 0; roll < 5; ++roll) {
        tapPicture("randomEffectBtn.png");
        wait(0.3);
        rolled.insert(liveEffect());
    }
    EXPECT_GT(rolled.size(), 1u);
    longPress(centerOf(*findPicture("randomEffectBtn.png")));
    EXPECT_EQ(liveEffect(), 0);
}

TEST_F(Controls, StaleSettingsStillGiveALivePicture) {
    settings() = {.isPhoto = false, .videoMode = 6, .effectID = 987654};
    openCamera();
    EXPECT_EQ(settings().videoMode, 0);
    EXPECT_EQ(settings().curEffectID(), 0);
    EXPECT_LT(difference(screenshot(), sceneOfSize({1024, 768})), 12);
}

TEST_F(Controls, AnUnknownModeGivesWayToTheLastOfTheList) {
    settings().photoMode = 77;
    openCamera();
    EXPECT_EQ(settings().photoMode, RVModeInfo::enabledModes().back().ID);
    EXPECT_LT(difference(screenshot(), sceneOfSize({1024, 768})), 12);
}

TEST_F(Controls, WhatIsHiddenTwiceComesBack) {
    openCamera();
    RVCaptureModeControlView& view = *mode().modeControlView();
    view.hideComponents();
    view.hideComponents();
    view.showComponents();
    EXPECT_EQ(view.fewOpView().alpha(), 1);
}

TEST_F(Controls, ATapMetersAndAPinchZooms) {
    openCamera();
    tap({300, 200});
    waitUntilReady();
    screenshot("camera-focus");
    EXPECT_LT(QLineF(import().focusPointOfInterest(), {300 / 949.0, 200 / 768.0}).length(), 0.01);
    EXPECT_EQ(import().exposurePointOfInterest(), import().focusPointOfInterest());

    pinch({600, 500}, 20);
    waitUntilReady();
    EXPECT_EQ(layer()->settings().contentScaleX, 2);
    screenshot("camera-zoom");

    tapPicture("switchCameraBtn.png");
    EXPECT_EQ(import().position(), av::CameraPosition::Front);
    EXPECT_EQ(layer()->settings().contentScaleX, 1);
    EXPECT_LT(difference(screenshot("camera-front"), sceneOfSize({1024, 768}).mirrored(true, false)), 12);
}

TEST_F(Controls, TheTorchIsOnlyTheBackCameras) {
    openCamera();
    tapPicture("flashAuto.png");
    wait(0.3);
    screenshot("camera-flash");
    tapPicture("flashTorch.png");
    EXPECT_EQ(import().torchMode(), av::LightMode::On);
    EXPECT_EQ(import().flashMode(), av::LightMode::Off);

    tapPicture("switchCameraBtn.png");
    const auto lights = [this] {
        return camera().cameraView().opView().componentsMask() & (kOpFlash | kOpTorch | kOpFrontFlash);
    };
    EXPECT_EQ(lights(), kOpFrontFlash);
    switchSide();
    EXPECT_EQ(lights(), 0u);
    tapPicture("switchCameraBtn.png");
    EXPECT_EQ(import().torchMode(), av::LightMode::On);
}

TEST_F(Controls, TheMenuShowsTheDetailsTheLevelAndTheGrid) {
    openCamera();
    tapPicture("moreOpen.png");
    wait(0.3);
    for (const char* item : {"moreItem0.png", "moreItem1.png", "moreItem2.png"})
        tapPicture(item);
    screenshot("camera-details");
    EXPECT_TRUE(findPicture("grid.png"));
    EXPECT_TRUE(find<RVGradienter>());
    EXPECT_THAT(texts().filter(QRegularExpression("^ISO [1-9]")), testing::SizeIs(1));
}

TEST_F(Controls, MinimisingClosesTheChooserAndBringsTheBarsBack) {
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList("zh-Hans"));
    openCamera();
    tapPicture("modeBtn.png");
    screenshot("camera-modes-zh");
    ui::Application::instance().suspend();
    wait(1);
    EXPECT_TRUE(findPicture("leftCover.png"));
    ui::Application::instance().resume();
    wait(1.5);
    EXPECT_FALSE(findPicture("leftCover.png"));
    EXPECT_TRUE(findPicture("modeBtn.png"));
    EXPECT_TRUE(findPicture("captureHomeBtn.png"));
    EXPECT_FALSE(gl::Director::shared().hasSkipFrame());
}

struct Turned : Controls, testing::WithParamInterface<ui::Orientation> {};

TEST_P(Turned, ThePhotoIsUprightAndThePickerLiesAlongAnEdge) {
    RVConfiguration::instance().photoTimeTag = false;
    openCamera();
    turnDevice(GetParam());
    wait(1);
    const QString suffix = QString::number(static_cast<int>(GetParam()));
    screenshot("camera-turned-" + suffix);
    pressShutter();
    waitUntilSaved();
    const image::Image photo =
        common::rotateImageToOrientationUp(image::Image::fromFile(library::mediaPath("IMG_1.jpg")));
    EXPECT_EQ(photo.size().width() > photo.size().height(), device::isLandscape(GetParam()));
    EXPECT_LT(difference(photo.bitmap(), sceneOfSize(photo.bitmap().size())), 12);

    openPicker();
    screenshot("camera-turned-picker-" + suffix);
    const RVCaptureView& root = camera().cameraView();
    EXPECT_TRUE(root.bounds().contains(root.selectView().frame()));
}

TEST_P(Turned, AMovieOfEitherCameraIsUpright) {
    settings().isPhoto = false;
    RVConfiguration::instance().videoBig = false;
    openCamera();
    turnDevice(GetParam());
    for (const char* name : {"MOV_1.mov", "MOV_2.mov"}) {
        SCOPED_TRACE(name);
        pressShutter();
        wait(0.2);
        mode().cancelWork();
        waitUntilSaved();
        waitUntilReady();
        const QImage frame = test::movieFrameAt(library::mediaPath(name), 0.1);
        const QImage scene = sceneOfSize(frame.size());
        EXPECT_EQ(frame.width() > frame.height(), device::isLandscape(GetParam()));
        EXPECT_LT(std::min(difference(frame, scene), difference(frame, scene.mirrored(true, false))), 12);
        tapPicture("switchCameraBtn.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Turned,
                         testing::Values(ui::Orientation::LandscapeLeft, ui::Orientation::Portrait,
                                         ui::Orientation::PortraitUpsideDown, ui::Orientation::LandscapeRight));

}  // namespace
