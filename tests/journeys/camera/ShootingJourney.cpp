#include "CameraJourney.h"
#include "capture/RMKMediaSession.h"
#include "capture/imports/RMKCameraImport.h"
#include "capture/saving/RMKAsycPhoto.h"
#include "frame/SceneSwitching.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/av/MovieWriter.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/Usage.h"
#include "platform/gl/Director.h"
#include "platform/ui/Application.h"
#include "platform/ui/Indicators.h"
#include "screens/camera/board/RVGalleryButton.h"
#include "screens/camera/board/RVPVSwitch.h"
#include "screens/camera/board/RVSelectViewButton.h"
#include "support/FullDisk.h"
#include "support/Movies.h"
#include "support/Process.h"
#include "support/SettingsFiles.h"

#include <QDir>

#include <random>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Shooting : test::CameraJourney {
    void openVideo() {
        useStillScene();
        settings().isPhoto = false;
        openCamera();
    }

    void expectAtRest() {
        EXPECT_TRUE(waitFor([this] { return board().captureButton().isEnabled(); }, 5));
        waitUntilReady();
        waitUntilSaved();
        wait(0.1);
        EXPECT_TRUE(mode().isIdle());
        EXPECT_TRUE(board().pvSwitch().isEnabled());
        EXPECT_TRUE(board().galleryButton().isEnabled());
        EXPECT_EQ(board().modeButton().isEnabled(), settings().isPhoto);
        EXPECT_FALSE(find<ui::Spinner>());
        EXPECT_FALSE(findPicture("leftCover.png"));
        EXPECT_TRUE(findPicture("captureHomeBtn.png"));
        EXPECT_EQ(RVAPVInfo::itemCountWithType(), mediaFiles().size());
    }

    void acknowledge(const QString& message) {
        ASSERT_TRUE(waitFor([this] { return dialog(); }, 10));
        wait();
        EXPECT_TRUE(dialog()->message().startsWith(message));
        tapText("OK");
        wait();
        EXPECT_FALSE(dialog());
    }

    int badge() const { return board().galleryButton().newItemCount(); }
};

TEST_F(Shooting, FromTheHomeWheelToASavedPhotoAndBack) {
    launch();
    wait(3);
    tap(*findPicture("homeCapture.png"));
    ASSERT_TRUE(waitFor([this] { return scene() == RVSceneTag::Capture; }, 2));
    wait(0.4);
    screenshot("camera-cover");
    waitUntilReady();
    screenshot("camera-live");

    RMKAsycPhoto::asycManager().pauseQueue();
    pressShutter();
    EXPECT_TRUE(find<ui::Spinner>());
    RMKAsycPhoto::asycManager().resumeQueue();
    expectAtRest();
    wait();
    screenshot("camera-photo-taken");
    EXPECT_THAT(mediaFiles(), ElementsAre("IMG_1.jpg"));
    EXPECT_FALSE(RVAPVInfo::lastItem()->thumbnailData().isEmpty());
    EXPECT_EQ(badge(), 1);
    EXPECT_EQ(RVConfiguration::instance().galleryConfiguration.tipNumber, 1);
    EXPECT_TRUE(base::readFile(device::usageLogPath()).value().contains("CaptureMagicShoot"));

    const Weak<RVCaptureViewController> left = &camera();
    const Weak<RMKCameraImport> import = camera().captureController().cameraImport();
    tap(*findPicture("captureHomeBtn.png"));
    wait(1);
    EXPECT_EQ(scene(), RVSceneTag::Home);
    EXPECT_FALSE(left);
    EXPECT_FALSE(import);
}

// The screen takes no touches until the camera has started, and so its controls must not look ready before then.
TEST_F(Shooting, WhileTheCameraStartsItsControlsLookDisabled) {
    useStillScene();
    RVConfiguration::instance().cameraEnter = true;
    launch();
    // White icons and a white shutter on dark ground: a control looks ready when its brightest point is white.
    const auto looksReady = [this](const ui::View* control) {
        const QImage screen = screenshot();
        const QRect area = QRectF(pointOf(*control, {}), control->size()).toAlignedRect() & screen.rect();
        int brightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                brightest = std::max(brightest, qGray(screen.pixel(x, y)));
        }
        return brightest > 200;
    };
    bool sawEffects = false;
    for (double time = 0; !camera().cameraView().isUserInteractionEnabled(); time += 0.1) {
        ASSERT_LT(time, 10) << "the camera did not start";
        EXPECT_FALSE(looksReady(&board().captureButton())) << "the shutter at " << time << " s";
        if (const auto* effects = find<RVSelectViewButton>()) {
            sawEffects = true;
            EXPECT_FALSE(looksReady(effects)) << "the effect button at " << time << " s";
        }
        wait(0.1);
    }
    EXPECT_TRUE(sawEffects);
    wait(0.3);
    screenshot("camera-started");
    EXPECT_TRUE(looksReady(&board().captureButton()));
    EXPECT_TRUE(looksReady(find<RVSelectViewButton>()));
    pressShutter();
    EXPECT_TRUE(waitFor([] { return RVAPVInfo::itemCountWithType() == 1; }, 3));
}

TEST_F(Shooting, ThePhotoIsTakenAsSoonAsTheCoverHasClosed) {
    useStillScene();
    openCamera();
    press(centerOf(board().captureButton()));
    release();
    wait(RVViewAnimation::kDuration + 0.05);
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 1);
}

TEST_F(Shooting, AMovieIsRecordedWithoutItsPause) {
    openVideo();
    screenshot("camera-video");
    pressShutter();
    EXPECT_FALSE(board().captureButton().isEnabled());
    ASSERT_TRUE(waitFor([this] { return findPicture("RecordPause.png") != nullptr; }, 4));
    screenshot("camera-recording");
    tapPicture("RecordPause.png");
    wait(2);
    screenshot("camera-paused");
    EXPECT_TRUE(sees("REC: 00:00:03"));
    tapPicture("RecordResume.png");
    ASSERT_TRUE(waitFor([this] { return sees("REC: 00:00:04"); }, 1.2));
    pressShutter();

    expectAtRest();
    ASSERT_THAT(mediaFiles(), ElementsAre("MOV_1.mov"));
    EXPECT_NEAR(test::probeDuration(library::mediaPath("MOV_1.mov"), "v"), 4.2, 0.4);
    EXPECT_EQ(badge(), 1);
    EXPECT_FALSE(RMKAsycPhoto::asycManager().isPaused());
}

TEST_F(Shooting, ATapPausesIfTheUserWantsThatAndStoppingEndsThePause) {
    RVConfiguration::instance().videoPause = true;
    openVideo();
    pressShutter();
    wait(3);
    tap({20, 300});
    EXPECT_FALSE(mode().isRecordingPaused());
    tap(kPreview);
    EXPECT_TRUE(mode().isRecordingPaused());
    pressShutter();
    EXPECT_FALSE(mode().isRecordingPaused());
    expectAtRest();
}

TEST_F(Shooting, QuittingFinishesTheRecording) {
    openVideo();
    pressShutter();
    wait(1);
    quit();
    EXPECT_GT(test::probeDuration(library::mediaPath("MOV_1.mov"), "v"), 0.9);
    EXPECT_GT(RVAPVInfo::lastItem()->duration(), 0.9);
    EXPECT_EQ(RVConfiguration().galleryConfiguration.tipNumber, 1);
}

TEST_F(Shooting, LeavingBeforeAMovieIsCompleteDoesNotHoldPhotosBack) {
    openVideo();
    pressShutter();
    ASSERT_TRUE(RMKAsycPhoto::asycManager().isPaused());
    mode().cancelWork();
    frame::switchToScene(RVSceneTag::Home, SceneDirection::FromBottom);
    EXPECT_FALSE(RMKAsycPhoto::asycManager().isPaused());
    wait(1);
    waitUntilSaved();
}

TEST_F(Shooting, MinimisingBeforeTheRecordingHasBegunCancelsIt) {
    openVideo();
    press(centerOf(board().captureButton()));
    release();
    ui::Application::instance().suspend();
    wait(2);
    ui::Application::instance().resume();
    wait(1.5);
    expectAtRest();
    EXPECT_THAT(mediaFiles(), IsEmpty());
}

TEST_F(Shooting, AFullDiskIsReportedAndLeavesNoRecord) {
    useStillScene();
    openCamera();
    for (const QString kind : {"photo", "video"}) {
        const test::FullDisk disk(0);
        pressShutter();
        acknowledge("The " + kind + " could not be saved.");
        expectAtRest();
        switchSide();
    }
    EXPECT_EQ(badge(), 0);
    pressShutter();
    expectAtRest();
    EXPECT_THAT(mediaFiles(), ElementsAre("IMG_1.jpg"));
}

TEST_F(Shooting, APhotoThatFailsAfterTheCameraWasLeftIsReported) {
    useStillScene();
    openCamera();
    RMKAsycPhoto::asycManager().pauseQueue();
    pressShutter();
    ASSERT_TRUE(waitFor([] { return RMKAsycPhoto::asycManager().requestCount() == 1; }, 10));
    const test::FullDisk disk(0);
    goTo(RVSceneTag::Home);  // which lets the queue go on
    acknowledge("The photo could not be saved yet.");
    EXPECT_EQ(QDir(RMKAsycPhoto::absoluteAsycTempFolderPath()).entryList(QDir::Files).size(), 1);
}

TEST_F(Shooting, AMovieThatTheDiskDoesNotTakeIsReported) {
    openVideo();
    pressShutter();
    wait(1);
    const test::FullDisk disk(0);
    mode().cancelWork();
    acknowledge("The video could not be saved.");
    EXPECT_THAT(mediaFiles(), IsEmpty());
}

TEST_F(Shooting, AMovieThatFillsTheDiskAtOnceIsEndedAndKept) {
    openVideo();
    {
        const test::FullDisk disk(av::kRoomToFinishAMovie + (512 << 10));
        pressShutter();
        acknowledge("The disk is almost full, so recording has stopped.");
        expectAtRest();
    }
    ASSERT_THAT(mediaFiles(), ElementsAre("MOV_1.mov"));
    const QString movie = library::mediaPath("MOV_1.mov");
    EXPECT_LE(base::fileSize(movie), av::kRoomToFinishAMovie + (512 << 10));
    EXPECT_GT(test::probeStream(movie, "v")["nb_read_frames"].toString().toInt(), 3);
    const test::ProcessResult decoded = test::run("ffmpeg", {"-v", "error", "-xerror", "-i", movie, "-f", "null", "-"});
    EXPECT_EQ(decoded.status, 0);
    EXPECT_EQ(decoded.errors, "");
    EXPECT_FALSE(RVAPVInfo::lastItem()->thumbnailData().isEmpty());
}

TEST_F(Shooting, APhotoThatTheAlbumHasNoRoomForIsKeptAndReported) {
    useStillScene();
    openCamera();
    std::optional<test::FullDisk> disk;
    // Asked when the photo has been written: its copy is the next file, and finds no room.
    RVAsynPhotoObserver::instance().setCopiesToAlbum([&] {
        disk.emplace(base::fileSize(library::mediaPath("IMG_1.jpg")) - 1);
        return true;
    });
    pressShutter();
    acknowledge("The photo was saved, but could not be copied to the Camera Roll.");
    disk.reset();
    expectAtRest();
    ASSERT_THAT(mediaFiles(), ElementsAre("IMG_1.jpg"));
    const auto record = RVAPVInfo::lastItem();
    EXPECT_FALSE(record->savedToCameraRoll());
    EXPECT_FALSE(record->thumbnailData().isEmpty());
    const QDir album(device::photoLibraryFolder() + '/' + device::kSavedPhotosAlbum);
    EXPECT_THAT(album.entryList(QDir::Files | QDir::Hidden), IsEmpty());  // nor half a copy
    EXPECT_EQ(badge(), 1);
}

TEST_F(Shooting, WithoutACameraEveryCaptureComesToRestAndCountsForNothing) {
    test::setDeviceValue("camera", "back", "/dev/video99");
    openCamera();
    pressShutter();
    expectAtRest();

    switchSide();
    pressShutter();
    wait(3);
    pressShutter();
    expectAtRest();
    EXPECT_THAT(mediaFiles(), IsEmpty());
    EXPECT_EQ(badge(), 0);
    EXPECT_EQ(RVConfiguration::instance().galleryConfiguration.tipNumber, 0);
}

TEST_F(Shooting, ARefusedRecordingIsOverAtOnce) {
    openVideo();
    camera().captureController().mediaSession()->removeAllOutputs();
    pressShutter();
    EXPECT_FALSE(sees("REC: 00:00:00"));
    EXPECT_TRUE(board().captureButton().isEnabled());
    expectAtRest();
}

TEST_F(Shooting, TheGalleryButtonLeadsToTheGallery) {
    useStillScene();
    openCamera();
    pressShutter();
    tap(board().galleryButton());
    wait(1);
    EXPECT_EQ(scene(), RVSceneTag::Gallery);
    waitUntilSaved();
    EXPECT_THAT(mediaFiles(), ElementsAre("IMG_1.jpg"));
}

TEST_F(Shooting, TheVolumeKeysTakePhotosButNoMovies) {
    useStillScene();
    openCamera();
    for (const int key : {1, -1}) {
        device::pressVolumeKey(key);
        device::pressVolumeKey(key);
        expectAtRest();
    }
    switchSide();
    device::pressVolumeKey(1);
    EXPECT_TRUE(mode().isIdle());
    EXPECT_THAT(mediaFiles(), ElementsAre("IMG_1.jpg", "IMG_2.jpg"));
}

TEST_F(Shooting, InTouchModeATapShootsUnlessItClosesAPanel) {
    useStillScene();
    openCamera();
    chooseMode("Touch Shot");
    EXPECT_TRUE(sees("Touch screen to take photos"));
    screenshot("camera-touch");
    tapPicture("modeBtn.png");
    tap(kPreview);
    expectAtRest();
    EXPECT_THAT(mediaFiles(), IsEmpty());
    tap(kPreview);
    expectAtRest();
    EXPECT_THAT(mediaFiles(), ElementsAre("IMG_1.jpg"));
}

TEST_F(Shooting, TheFrontFlashLightsTheScreenAndGivesTheBrightnessBack) {
    useStillScene();
    settings().cameraPosition = RVCameraConfiguration::Position::Front;
    settings().isFrontFlashOn = true;
    device::setBrightness(0.8);
    openCamera();
    tap(board().captureButton());
    ASSERT_TRUE(waitFor([] { return device::brightness() == 1; }, 1));
    EXPECT_EQ(screenshot().pixelColor(kPreview.toPoint()), QColor(253, 252, 237));
    camera().captureController().useFrontFlash();
    wait(1);
    EXPECT_EQ(device::brightness(), 0.8);
    expectAtRest();
    EXPECT_THAT(mediaFiles(), ElementsAre("IMG_1.jpg"));
}

struct Hammering : Shooting, testing::WithParamInterface<unsigned> {};

TEST_P(Hammering, LeavesNoDeadButtonAndNoSpinner) {
    useStillScene();
    openCamera();
    ui::Application& application = ui::Application::instance();
    const auto click = [this](const ui::View* view) {
        if (view) {
            press(centerOf(*view));
            release();
        }
    };
    std::mt19937 random(GetParam());
    for (int step = 0; step < 30; ++step) {
        switch (random() % 8) {
        case 0: click(&board().pvSwitch()); break;
        case 1: click(findPicture("switchCameraBtn.png")); break;
        case 2: click(&board().modeButton()); break;
        case 3: device::pressVolumeKey(1); break;
        case 4:
            application.suspend();
            wait(0.2 * static_cast<double>(random() % 3));
            application.resume();
            break;
        default: click(&board().captureButton());
        }
        wait(0.2 * static_cast<double>(random() % 5));
    }
    application.suspend();
    application.resume();
    wait(1.5);
    expectAtRest();
    EXPECT_FALSE(gl::Director::shared().hasSkipFrame());
    EXPECT_EQ(RVConfiguration::instance().galleryConfiguration.tipNumber, mediaFiles().size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Hammering, testing::Values(1, 2, 3));

}  // namespace
