#include "CameraJourney.h"
#include "library/MediaFolder.h"
#include "library/RVAPVInfo.h"
#include "platform/device/Hardware.h"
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

/// Each strip of the panorama follows on from the one before in the photograph behind the built-in scene.
void expectPieceOfThePhotograph(const cv::Mat& panorama) {
    constexpr int kStrip = 40;
    constexpr int kSearch = 60;
    // The camera sees 0.34 of the photograph in 640 pixels, and the engine enlarges by 1.2.
    cv::Mat paper = greyOf(test::photographPath());
    const double scale = 640 / (0.34 * paper.cols) * 1.2;
    cv::resize(paper, paper, {}, scale, scale, cv::INTER_AREA);

    // The date is stamped further down.
    const cv::Mat band = panorama.rowRange(0, panorama.rows * 4 / 5);
    std::optional<cv::Point> expected;
    for (int x = 0; x + kStrip <= band.cols; x += kStrip) {
        const cv::Mat strip = band.colRange(x, x + kStrip);
        const cv::Point reach(kSearch, kSearch);
        const cv::Rect near =
            cv::Rect({}, paper.size()) & (expected ? cv::Rect(*expected - reach, strip.size() + cv::Size(reach) * 2)
                                                   : cv::Rect(0, 0, 2 * kSearch + kStrip, paper.rows));
        cv::Mat likenesses;
        cv::matchTemplate(paper(near), strip, likenesses, cv::TM_CCOEFF_NORMED);
        double likeness = 0;
        cv::Point found;
        cv::minMaxLoc(likenesses, nullptr, &likeness, nullptr, &found);
        found += near.tl();
        EXPECT_GT(likeness, 0.85) << "at column " << x;
        EXPECT_LE(cv::norm(found - expected.value_or(found)), 3) << "at column " << x;
        expected = found + cv::Point(kStrip, 0);
    }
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
    expectPieceOfThePhotograph(photo);
}

TEST_F(Panorama, AVolumeKeyStartsAndStopsASweepAsATapDoes) {
    open();
    device::pressVolumeKey(1);
    waitUntilReady();
    pan({1, 0}, 1);
    EXPECT_EQ(mode().curState(), RVCaptureState::Working);
    EXPECT_FALSE(board().modeButton().isEnabled());
    device::pressVolumeKey(-1);
    expectRestWithPhotos(1);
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
