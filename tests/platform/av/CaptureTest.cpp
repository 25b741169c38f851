#include "platform/av/CaptureSession.h"
#include "platform/av/camera/Light.h"
#include "platform/base/Clock.h"
#include "platform/device/Hardware.h"
#include "support/Movies.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace av {
namespace {

using device::Orientation;
using test::looksLike;
using test::scratchPath;

constexpr Seconds kFrame = 1.0 / kFrameRate;

/// Red at the top left, green at the top right, and blue below.
QString makeChart(QSize size) {
    QImage chart(size, QImage::Format_RGB32);
    chart.fill(Qt::blue);
    QPainter painter(&chart);
    painter.fillRect(0, 0, size.width(), size.height() / 2, Qt::green);
    painter.fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::red);
    painter.end();
    const QString path = scratchPath("chart.png");
    EXPECT_TRUE(chart.save(path));
    return path;
}

/// The colours of the corners, clockwise from the top left: "RGBB" for the upright chart.
std::string corners(const QImage& picture) {
    const QRect rect = picture.rect();
    std::string letters;
    for (const QPoint corner : {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}) {
        const QColor colour = picture.pixelColor(corner);
        letters += looksLike(colour, Qt::red)     ? 'R'
                   : looksLike(colour, Qt::green) ? 'G'
                   : looksLike(colour, Qt::blue)  ? 'B'
                                                  : '?';
    }
    return letters;
}

/// The mean difference of a grid of pixels, with the second picture read `shift` pixels further left.
double difference(const QImage& first, const QImage& second, int shift = 0) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < first.height(); y += 11) {
        for (int x = shift; x < first.width(); x += 11, ++count)
            sum += std::abs(qGray(first.pixel(x, y)) - qGray(second.pixel(x - shift, y)));
    }
    return sum / count;
}

class Capture : public testing::Test {
protected:
    Capture() {
        session.setFrameHandler([this](VideoFrame& frame) {
            last = frame;
            ++frames;
        });
    }

    void start(const QString& source = {}) {
        test::setDeviceValue("camera", "back", source);
        ASSERT_FALSE(session.setCamera(Camera::at(CameraPosition::Back)));
        session.start();
        clock.advance(kFrame / 2);
    }

    QImage frameAfter(Seconds time = kFrame) {
        clock.advance(time);
        return last.pixels;
    }

    CapturedStill takeStill() {
        CapturedStill taken;
        session.captureStill([&](const CapturedStill& still) { taken = still; });
        test::settle();
        return taken;
    }

    base::ManualClock clock;
    CaptureSession session;
    VideoFrame last;
    int frames = 0;
};

TEST_F(Capture, DeliversFramesAndUnbrokenSoundByTheClock) {
    Seconds heard = 0;
    std::optional<Seconds> expectedTime;
    session.setSoundHandler([&](const AudioBuffer& buffer) {
        EXPECT_NEAR(buffer.time, expectedTime.value_or(buffer.time), 1e-6);
        expectedTime = buffer.time + buffer.duration();
        heard += buffer.duration();
    });
    start(makeChart({320, 240}));
    clock.advance(1);
    EXPECT_EQ(frames, kFrameRate);
    EXPECT_NEAR(heard, 1 - kFrame, 0.001);
    EXPECT_NEAR(last.time, expectedTime.value(), 0.001);

    session.stop();
    clock.advance(1);
    EXPECT_EQ(frames, kFrameRate);
    EXPECT_TRUE(takeStill().error);

    expectedTime.reset();
    session.start();
    EXPECT_EQ(corners(frameAfter(1.5 * kFrame)), "RGBB");
}

TEST_F(Capture, SizesFramesAndStillsByPreset) {
    struct Case {
        QSize source;
        Preset preset;
        QSize frame;
        QSize still;
    };
    for (const Case& each : {Case{{1600, 1200}, Preset::Photo, {1024, 768}, {1600, 1200}},
                             Case{{1280, 720}, Preset::Photo, {1024, 576}, {1280, 720}},
                             Case{{402, 700}, Preset::Photo, {400, 300}, {402, 301}},
                             Case{{1280, 720}, Preset::Medium, {640, 480}, {640, 480}},
                             Case{{100, 100}, Preset::Vga, {640, 480}, {640, 480}}}) {
        ASSERT_FALSE(session.setCamera(nullptr));
        session.setPreset(each.preset);
        start(makeChart(each.source));
        EXPECT_EQ(frameAfter().size(), each.frame);
        EXPECT_EQ(corners(last.pixels), "RGBB");
        const QImage still = QImage::fromData(takeStill().jpeg);
        ASSERT_EQ(still.size(), each.still);
        EXPECT_EQ(corners(still), "RGBB");
    }
}

TEST_F(Capture, SeesWhatATurnedCameraWouldSee) {
    struct Case {
        Orientation held;
        std::string back;
        std::string front;
    };
    start(makeChart({320, 240}));
    for (const Case& each :
         {Case{Orientation::LandscapeLeft, "RGBB", "BBGR"}, Case{Orientation::Portrait, "GBBR", "BGRB"},
          Case{Orientation::LandscapeRight, "BBRG", "GRBB"}, Case{Orientation::PortraitUpsideDown, "BRGB", "RBBG"}}) {
        device::setOrientation(each.held);
        ASSERT_FALSE(session.setCamera(Camera::at(CameraPosition::Back)));
        session.setConnection({});
        EXPECT_EQ(corners(frameAfter()), each.back);

        ASSERT_FALSE(session.setCamera(Camera::at(CameraPosition::Front)));
        session.setConnection({VideoOrientation::LandscapeLeft, true});
        EXPECT_EQ(corners(frameAfter()), each.front);
        EXPECT_EQ(corners(QImage::fromData(takeStill().jpeg)), each.front);
        EXPECT_EQ(last.pixels.size(), QSize(320, 240));
    }
}

TEST_F(Capture, LoopsAMovieAndItsSound) {
    const QString movie = test::makeMovie(scratchPath("movie.mov"), {.seconds = 2});
    test::setDeviceValue("camera", "microphone", movie);
    int loudest = 0;
    session.setSoundHandler([&](const AudioBuffer& buffer) { loudest = std::ranges::max(buffer.samples); });
    start(movie);
    clock.advance(0.5);
    for (const QColor colour : {Qt::red, Qt::green, Qt::red, Qt::green}) {
        EXPECT_TRUE(looksLike(last.pixels.pixelColor(100, 100), colour));
        EXPECT_GT(loudest, 3000);
        clock.advance(1);
    }
}

TEST_F(Capture, ReportsCamerasThatAreMissingOrFail) {
    test::setDeviceValue("camera", "front", "/dev/no-such-webcam");
    EXPECT_FALSE(Camera::at(CameraPosition::Front));

    const QString chart = makeChart({320, 240});
    start(chart);
    test::setDeviceValue("camera", "front", "/dev/null");
    EXPECT_FALSE(Camera::at(CameraPosition::Front)->hasFlash());
    EXPECT_TRUE(session.setCamera(Camera::at(CameraPosition::Front)));
    EXPECT_EQ(corners(frameAfter()), "RGBB") << "the old camera goes on";

    test::setDeviceValue("camera", "front", scratchPath("mistyped.jpg"));
    EXPECT_EQ(Camera::at(CameraPosition::Front)->source().path, chart);

    int errors = 0;
    session.setErrorHandler([&](const Error&) { ++errors; });
    session.stop();
    clock.advance(kFrame);
    QFile::remove(chart);
    session.start();
    clock.advance(1);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(session.isRunning());
}

TEST_F(Capture, SurvivesAHandlerThatDestroysTheSession) {
    test::setDeviceValue("camera", "back", makeChart({32, 24}));
    auto doomed = std::make_unique<CaptureSession>();
    ASSERT_FALSE(doomed->setCamera(Camera::at(CameraPosition::Back)));
    doomed->setFrameHandler([&](VideoFrame&) { doomed.reset(); });
    doomed->setSoundHandler([](const AudioBuffer&) { ADD_FAILURE(); });
    doomed->start();
    clock.advance(1);
    EXPECT_FALSE(doomed);
}

TEST_F(Capture, TakesTheBuiltInSceneAtFullSizeWithItsExposure) {
    start();
    const QImage preview = frameAfter();
    EXPECT_EQ(preview.size(), QSize(1024, 768));
    preview.save(test::screenshotPath("camera-scene.png"));

    const CapturedStill still = takeStill();
    const QImage pixels = QImage::fromData(still.jpeg);
    ASSERT_EQ(pixels.size(), QSize(3264, 2448));
    EXPECT_LT(difference(preview, pixels.scaled(preview.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 4);
    EXPECT_EQ(test::run("exiftool", {"-s3", "-ISO", "-FNumber", "-"}, still.jpeg).output,
              QByteArray::number(last.exposure.iso) + "\n2.4\n");
}

TEST_F(Capture, DriftsAndGlidesThroughTheBuiltInScene) {
    session.setPreset(Preset::Vga);
    start();
    const QImage atRest = frameAfter();
    atRest.save(test::screenshotPath("camera-scene-narrow.png"));
    EXPECT_NE(frameAfter(), atRest);

    device::panScene({20, 0});
    const auto shiftSince = [](const QImage& before, const QImage& after) {
        int best = 0;
        for (int shift = 1; shift < 400; ++shift)
            best = difference(before, after, shift) < difference(before, after, best) ? shift : best;
        return best;
    };
    EXPECT_NEAR(shiftSince(atRest, frameAfter()), 16, 2);
    // The camera has turned by half a radian.
    EXPECT_NEAR(shiftSince(atRest, frameAfter(1.5)), 2 * 640 * std::tan(0.25), 4);

    // To the photograph's edge, where its reflection takes over without a seam.
    device::panScene({77.6, 0});
    const QImage atEdge = frameAfter(4);
    const QImage reflection = atEdge.mirrored(true, false);
    EXPECT_LT(std::min(difference(atEdge, reflection, shiftSince(atEdge, reflection)),
                       difference(reflection, atEdge, shiftSince(reflection, atEdge))),
              4);
    for (int x = 0; x < atEdge.width(); ++x)
        ASSERT_NE(atEdge.pixel(x, 240), qRgb(0, 0, 0)) << x;
}

TEST_F(Capture, LetsTheBuiltInSceneRespondToItsControls) {
    session.setPreset(Preset::Medium);
    start();
    Camera& back = *session.camera();
    const QImage plain = frameAfter();
    const double brightness = camera::brightnessOf(plain);

    std::vector<bool> adjusting;
    back.adjusting(Control::Focus).observe({}, [&](bool value) { adjusting.push_back(value); });
    back.setPointOfInterest(Control::Focus, {0.2, 0.7});
    back.setMode(Control::Focus, ControlMode::Auto);
    const auto sharpness = [](const QImage& frame) { return difference(frame, frame, 1); };
    const double whileHunting = sharpness(frameAfter(5 * kFrame));
    EXPECT_GT(sharpness(frameAfter(6 * kFrame)), 1.3 * whileHunting);
    EXPECT_EQ(adjusting, (std::vector{true, false}));
    back.setMode(Control::Focus, ControlMode::Auto);
    EXPECT_GT(sharpness(frameAfter(5 * kFrame)), 1.3 * whileHunting) << "It is in focus there already";

    back.setFlashMode(LightMode::On);
    EXPECT_GT(camera::brightnessOf(QImage::fromData(takeStill().jpeg)), brightness * 1.1);
    EXPECT_NEAR(camera::brightnessOf(frameAfter()), brightness, 0.02);
    back.setTorchMode(LightMode::On);
    EXPECT_GT(camera::brightnessOf(frameAfter()), brightness * 1.07);
    back.setTorchMode(LightMode::Off);

    back.setPointOfInterest(Control::Exposure, {0.5, 0.05});
    const double forTheSky = camera::brightnessOf(frameAfter(0.5));
    back.setPointOfInterest(Control::Exposure, {0.5, 0.95});
    back.setMode(Control::Exposure, ControlMode::Locked);
    EXPECT_NEAR(camera::brightnessOf(frameAfter(0.5)), forTheSky, 0.02);
    back.setMode(Control::Exposure, ControlMode::ContinuousAuto);
    EXPECT_GT(camera::brightnessOf(frameAfter(0.5)), forTheSky * 1.05);
}

}  // namespace
}  // namespace av
