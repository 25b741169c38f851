#include "CameraJourney.h"
#include "library/MediaFolder.h"
#include "library/RVAPVInfo.h"
#include "platform/ui/Application.h"
#include "screens/camera/modes/panorama/RVPMKProgressView.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"

#include <opencv2/imgproc.hpp>

namespace {

cv::Mat greyOf(const QString& path) {
    QImage picture = QImage(path).convertToFormat(QImage::Format_Grayscale8);
    return cv::Mat(picture.height(), picture.width(), CV_8U, picture.bits(), picture.bytesPerLine()).clone();
}

struct Panorama : test::CameraJourney {
    void open() {
        settings().photoMode = RVPhotoModePanorama;
        openCamera();
    }

    /// Holds an arrow key down, until the sweep ends at the latest.
    void pan(QPointF direction, double seconds) {
        constexpr double kKeyRepeat = 0.04;
        for (; seconds > 0 && mode().curState() == RVCaptureState::Working; seconds -= kKeyRepeat) {
            device::panScene(direction);
            wait(kKeyRepeat);
        }
    }

    void expectRestWithPhotos(int count) {
        ASSERT_TRUE(waitFor([this] { return mode().isIdle() && board().captureButton().isEnabled(); }, 3));
        waitUntilReady();
        waitUntilSaved();
        EXPECT_EQ(mediaFiles().size(), count);
        EXPECT_EQ(RVAPVInfo::itemCountWithType(), count);
        EXPECT_TRUE(board().modeButton().isEnabled());
        EXPECT_TRUE(findPicture("captureHomeBtn.png"));
        EXPECT_TRUE(findPicture("pmkTipAnim.png"));
    }
};

TEST_F(Panorama, PanningTheSceneFillsTheStripAndSavesOneWidePhoto) {
    settings().cameraPosition = RVCameraConfiguration::Position::Front;
    open();
    EXPECT_EQ(settings().cameraPosition, RVCameraConfiguration::Position::Back);
    screenshot("mode-panorama");
    pressShutter();
    const auto* strip = find<RVPMKProgressView>();
    pan({1, 0}, 2);
    EXPECT_TRUE(sees("Taking panorama photo…"));
    screenshot("mode-panorama-sweeping");
    pan({1, 0}, 6);
    EXPECT_EQ(strip->thumbCount(), 8);
    expectRestWithPhotos(1);

    const QString path = library::mediaPath("IMG_1.jpg");
    QImage(path).save(test::screenshotPath("mode-panorama-photo.png"));
    const cv::Mat photo = greyOf(path);
    ASSERT_GT(photo.cols, 3 * photo.rows);
}

TEST_F(Panorama, ASweepThatGoesAstrayEndsWithWhatItHas) {
    open();
    pressShutter();
    pan({-1, 0}, 3);
    expectRestWithPhotos(1);

    pressShutter();
    wait(1);
    pressShutter();
    expectRestWithPhotos(2);
}

TEST_F(Panorama, ASweepOverABlankWallEndsCleanly) {
    QImage wall(320, 240, QImage::Format_RGB32);
    wall.fill(Qt::lightGray);
    wall.save(test::scratchPath("wall.png"));
    test::setDeviceValue("camera", "back", test::scratchPath("wall.png"));
    open();
    pressShutter();
    wait(1);
    pressShutter();
    expectRestWithPhotos(1);
}

TEST_F(Panorama, ASweepWithoutAFrameOrOneThatIsCancelledLeavesNoRecord) {
    useStillScene();
    open();
    mode().captureButtonPressed();
    mode().captureButtonPressed();
    EXPECT_EQ(mode().curState(), RVCaptureState::Finishing);
    expectRestWithPhotos(0);

    pressShutter();
    wait();
    ui::Application::instance().suspend();
    wait();
    ui::Application::instance().resume();
    expectRestWithPhotos(0);
}

}  // namespace
