#include "CameraJourney.h"
#include "capture/imports/RMKCameraImport.h"
#include "library/RVAPVInfo.h"
#include "platform/ui/Application.h"
#include "support/Paths.h"
#include "support/Portraits.h"
#include "support/Process.h"
#include "support/SettingsFiles.h"

namespace {

using test::Expression;

/// The modes that choose their own moment.
struct Timers : test::CameraJourney {
    static int shots() { return RVAPVInfo::itemCountWithType(); }

    void open(const QString& modeName) {
        openCamera();
        chooseMode(modeName);
    }

    /// Returns at once, so that time can be counted from it.
    void clickShutter() {
        press(centerOf(board().captureButton()));
        release();
    }

    void expectNextShotAfter(double seconds, double leeway) {
        const int before = shots();
        wait(seconds - leeway);
        EXPECT_EQ(shots(), before) << "too early";
        EXPECT_TRUE(waitFor([&] { return shots() > before; }, 2 * leeway)) << "too late";
    }

    void expectRestWithPhotos(int count) {
        ASSERT_TRUE(waitFor([this] { return mode().isIdle(); }, 2));
        waitUntilReady();
        waitUntilSaved();
        EXPECT_EQ(mediaFiles().size(), count);
        EXPECT_TRUE(board().captureButton().isEnabled());
        EXPECT_TRUE(board().modeButton().isEnabled());
        EXPECT_TRUE(findPicture("captureHomeBtn.png"));
    }

    /// Points the cameras at a movie, wider than the screen, of someone who smiles after a while.
    void useMovieOfPerson(const QRectF& face, double neutralSeconds) {
        QStringList arguments{"-v", "error"};
        for (const Expression expression : {Expression::Neutral, Expression::Smiling}) {
            QImage picture(854, 480, QImage::Format_RGB32);
            picture.fill(QColor(150, 165, 180));
            test::drawPerson(picture, face, expression);
            const QString path = test::scratchPath(QString("person%1.png").arg(static_cast<int>(expression)));
            picture.save(path);
            arguments << "-loop"
                      << "1"
                      << "-framerate"
                      << "5"
                      << "-t" << QString::number(neutralSeconds) << "-i" << path;
        }
        const QString movie = test::scratchPath("person.mov");
        arguments << "-filter_complex"
                  << "concat"
                  << "-pix_fmt"
                  << "yuv420p"
                  << "-preset"
                  << "ultrafast" << movie;
        ASSERT_EQ(test::run("ffmpeg", arguments).status, 0);
        test::setDeviceValue("camera", "back", movie);
    }
};

TEST_F(Timers, TheCountdownShootsAfterTheChosenDelayUnlessItIsCancelled) {
    useStillScene();
    open("Countdown");
    screenshot("mode-countdown");
    clickShutter();
    wait(2.8);
    clickShutter();
    wait(1);
    expectRestWithPhotos(0);

    tap(*findPicture("ftBtnBg.png"));
    clickShutter();
    wait(1.3);
    screenshot("mode-countdown-running");
    EXPECT_FALSE(findPicture("ftBtnBg.png"));
    // Five seconds, and the closing of the cover.
    expectNextShotAfter(5.3 - 1.3, 0.25);
    expectRestWithPhotos(1);
    EXPECT_TRUE(findPicture("ftBtnBg.png"));
}

TEST_F(Timers, AntiShakeWaitsForASteadyHand) {
    useStillScene();
    open("Anti-Shake");
    screenshot("mode-antishake");
    clickShutter();
    for (int shake = 0; shake < 5; ++shake) {
        wait(0.7);
        device::shake();
    }
    wait(1.6);
    screenshot("mode-antishake-steadying");
    EXPECT_EQ(shots(), 0);
    EXPECT_TRUE(waitFor([] { return shots() == 1; }, 2));
    expectRestWithPhotos(1);
    EXPECT_TRUE(findPicture("asTip.png"));

    clickShutter();
    wait(1);
    clickShutter();
    wait(1.5);
    expectRestWithPhotos(1);
}

TEST_F(Timers, TheFaceTimerCountsDownWhenStillAndStartsAgainWhenMoved) {
    test::setDeviceValue("camera", "back", test::portraitPath(Expression::Smiling, {320, 240}));
    open("Face Timer");
    EXPECT_EQ(camera().captureController().cameraImport()->position(), av::CameraPosition::Front);
    clickShutter();
    ASSERT_TRUE(waitFor([this] { return findPicture("countDown2.png"); }, 4));
    wait(0.25);
    screenshot("mode-facetimer");
    EXPECT_TRUE(findPicture("CursorFacetrack.png"));

    device::tilt(20);
    wait(0.25);
    EXPECT_TRUE(findPicture("Selfdetect.png"));
    // Five samples, the still time, the count and the cover.
    expectNextShotAfter(1 + 1.6 + 2 + 0.3, 0.4);
    wait(1);
    EXPECT_FALSE(mode().isIdle());
    EXPECT_FALSE(board().modeButton().isEnabled());
    pressShutter();
    expectRestWithPhotos(1);
}

TEST_F(Timers, TheFaceTimerStopsAfterTenPhotos) {
    test::setDeviceValue("camera", "back", test::portraitPath(Expression::Neutral, {64, 48}));
    open("Face Timer");
    clickShutter();
    ASSERT_TRUE(waitFor([this] { return mode().isIdle(); }, 60));
    expectRestWithPhotos(10);
}

TEST_F(Timers, APhotoThatEndsAfterTheFaceTimerWasStoppedDoesNotArmItAgain) {
    useStillScene();
    open("Face Timer");
    pressShutter();
    pressShutter();
    clickShutter();
    ASSERT_TRUE(waitFor([this] { return !board().captureButton().isEnabled(); }, 6));
    ui::Application::instance().suspend();
    wait(1);
    ui::Application::instance().resume();
    wait(1.5);
    expectRestWithPhotos(1);
}

TEST_F(Timers, TheSmileShutterMarksTheFaceAndFiresOnlyOnTheSmile) {
    const QRectF face(470, 70, 180, 180);
    useMovieOfPerson(face, 5);
    settings().photoMode = RVPhotoModeSmileShutter;
    openCamera();
    screenshot("mode-smile");
    EXPECT_FALSE(findPicture("CursorFacetrack.png"));
    pressShutter();
    wait(2.5);
    screenshot("mode-smile-neutral");
    const ui::View* mark = findPicture("CursorFacetrack.png");
    ASSERT_TRUE(mark);
    const double enlargement = 1024.0 / 640;
    const QPointF cropped((854 - 640) / 2, 0);
    EXPECT_LT(QLineF(centerOf(*mark), (face.center() - cropped) * enlargement).length(), 25);
    EXPECT_NEAR(mark->width(), face.width() * enlargement + 28, 60);
    EXPECT_EQ(shots(), 0);

    ASSERT_TRUE(waitFor([this] { return findPicture("CursorFacetrackOn.png"); }, 3));
    screenshot("mode-smile-smiling");
    EXPECT_TRUE(waitFor([] { return shots() == 1; }, 1.5));
    wait(1.5);
    expectRestWithPhotos(1);
    EXPECT_FALSE(findPicture("CursorFacetrackOn.png"));
}

}  // namespace
