#include "platform/av/camera/Webcam.h"

#include "FakeWebcam.h"
#include "platform/av/codec/Converters.h"
#include "platform/image/Codec.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>
#include <linux/videodev2.h>

namespace {

using av::camera::WebcamSource;

constexpr QSize kSmall(160, 120);
constexpr QSize kLarge(424, 240);
constexpr QColor kOrange(230, 120, 20);

QByteArray jpegOf(QColor colour) {
    QImage picture(kLarge, QImage::Format_RGB32);
    picture.fill(colour);
    return image::encodeJpeg(image::Image(picture), 0.9);
}

QByteArray orangeYuyv() {
    return QByteArray("\x89\x44\x89\xb7").repeated(kSmall.width() * kSmall.height() / 2);
}

void expectOrange(const QImage& picture, QSize size) {
    ASSERT_EQ(picture.size(), size);
    const QColor corner = picture.pixelColor(picture.rect().bottomRight());
    EXPECT_NEAR(corner.red(), kOrange.red(), 5);
    EXPECT_NEAR(corner.green(), kOrange.green(), 5);
    EXPECT_NEAR(corner.blue(), kOrange.blue(), 5);
}

TEST(Webcam, StreamsInItsLargestFluentModeAndOutlivesSpoiltFrames) {
    const struct {
        uint32_t rawRate;
        uint32_t jpegRate;
        QByteArray frame;
        QSize size;
    } cases[] = {{30, 30, jpegOf(kOrange), kLarge}, {30, 10, orangeYuyv(), kSmall}, {15, 10, orangeYuyv(), kSmall}};
    for (const auto& [rawRate, jpegRate, frame, size] : cases) {
        FakeWebcam webcam({{V4L2_PIX_FMT_YUYV, kSmall, rawRate}, {V4L2_PIX_FMT_MJPEG, kLarge, jpegRate}});
        WebcamSource source(webcam.path());
        webcam.send({"", "spoilt", frame, ""});
        ASSERT_TRUE(test::waitUntil([&] { return source.error() || !source.pictureAt(0).isNull(); }));
        EXPECT_FALSE(source.error());
        expectOrange(source.pictureAt(0), size);
    }
}

TEST(Webcam, ASlowReaderGetsTheNewestFrame) {
    using namespace av::codec;
    FakeWebcam webcam({{V4L2_PIX_FMT_MJPEG, kLarge, 30}});
    Decoder decoder(Input::device("video4linux2", webcam.path(), {}), av::MediaType::Video);
    webcam.send({jpegOf(Qt::blue), jpegOf(Qt::green), jpegOf(kOrange)});
    const auto frame = makeFrame();
    ASSERT_EQ(decoder.decode(*frame), Decoder::Status::Decoded);
    expectOrange(PictureConverter().convert(*frame), kLarge);
    EXPECT_EQ(decoder.decode(*frame), Decoder::Status::NotYet);
}

TEST(Webcam, SaysThatItIsUnpluggedOrBusy) {
    FakeWebcam webcam({{V4L2_PIX_FMT_YUYV, kSmall, 30}});
    const WebcamSource source(webcam.path());
    ASSERT_FALSE(source.error());
    webcam.fail(ENODEV);
    ASSERT_TRUE(test::waitUntil([&] { return source.error().has_value(); }));
    EXPECT_EQ(source.error()->code, -ENODEV);

    webcam.fail(EBUSY);
    EXPECT_EQ(WebcamSource(webcam.path()).error().value_or(av::Error()).code, -EBUSY);
}

TEST(Webcam, GetsItsSwitchesBack) {
    FakeWebcam webcam({{V4L2_PIX_FMT_YUYV, kSmall, 30}});
    {
        av::camera::WebcamControls controls(webcam.path());
        EXPECT_TRUE(controls.has(av::Control::Focus));
        EXPECT_FALSE(controls.has(av::Control::Exposure));
        controls.setAutomatic(av::Control::Focus, false);
        EXPECT_EQ(webcam.autoFocus(), 0);
    }
    EXPECT_EQ(webcam.autoFocus(), 1);
}

}  // namespace
