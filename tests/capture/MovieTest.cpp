#include "CaptureTest.h"
#include "capture/outputs/RMKMediaVideoFileOutput.h"
#include "platform/av/Buffers.h"
#include "platform/av/MovieWriter.h"
#include "platform/base/Files.h"
#include "platform/gl/Director.h"
#include "support/Movies.h"
#include "support/capture/Clapper.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <mutex>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Hears what the program logs, progress too, for as long as it lives.
class Listener {
public:
    Listener() : previous_(qInstallMessageHandler(hear)) { QLoggingCategory::setFilterRules("glimmora.info=true"); }
    ~Listener() {
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(previous_);
    }

    static QStringList heard() {
        const std::scoped_lock lock(mutex_);
        return heard_;
    }

private:
    static void hear(QtMsgType, const QMessageLogContext&, const QString& message) {
        const std::scoped_lock lock(mutex_);
        heard_ << message;
    }

    QtMessageHandler previous_;
    static inline std::mutex mutex_;
    static inline QStringList heard_;
};

class Movie : public CaptureTest {
protected:
    void record(int frames, const QVariantMap& values = {}) {
        runFrames(1);
        ASSERT_TRUE(rig.session->startRecordingWithInfo(rig.movieInfo(path, values)));
        runFrames(frames);
    }

    void stop() {
        rig.session->stopRecording();
        test::settle();
    }

    QString path = test::scratchPath("movie.mov");
};

/// What the picture's encoder was asked for, as it notes it in the movie beside the first picture (a rate in thousands
/// of bits a second); -1 where it does not.
int encoderOption(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch found =
        QRegularExpression(" " + name + "=(\\d+) ").match(QString::fromLatin1(file.readAll()));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

TEST_F(Movie, TakesItsSizeRateAndTurnFromItsQualityAndDegree) {
    struct Case {
        int quality;
        int degree;
        QSize size;
        int kilobits;
        std::array<int32_t, 9> matrix;
    };
    constexpr int32_t kOne = 1 << 16;
    constexpr int32_t kW = 1 << 30;
    show(test::photographOfSize({640, 480}));
    rig.startVideo();
    // Turned clockwise, and then moved by half the picture across and down.
    for (const auto& [quality, degree, size, kilobits, matrix] :
         {Case{1, 90, {1280, 960}, 6291, {0, kOne, 0, -kOne, 0, 0, 640 * kOne, 480 * kOne, kW}},
          Case{2, 0, {640, 480}, 3145, {kOne, 0, 0, 0, kOne, 0, 320 * kOne, 240 * kOne, kW}}}) {
        record(2, {{kRMKMediaSessionPropertyQualityType, quality}, {kRMKMediaSessionPropertyVideoDegree, degree}});
        stop();
        const QJsonObject video = test::probeStream(path, "v");
        EXPECT_EQ(QSize(video["width"].toInt(), video["height"].toInt()), size);
        EXPECT_EQ(encoderOption(path, "bitrate"), kilobits);
        EXPECT_EQ(encoderOption(path, "keyint"), 15);
        EXPECT_EQ(test::movieTrackMatrix(path), matrix) << "of quality " << quality;
        ASSERT_TRUE(base::removePath(path));
    }
}

TEST_F(Movie, APauseLeavesNoGapInPictureOrSound) {
    test::useClapper();
    rig.startPhoto();
    runFrames(4);
    rig.startVideo();
    record(8);
    for (const int paused : {9, 14}) {
        rig.session->pauseRecording();
        runFrames(paused);
        rig.session->resumeRecording();
        runFrames(11);
    }
    stop();

    EXPECT_THAT(rig.heard(kRMKMediaSessionVideoDidFinishedNotification), ElementsAre(rig.movieInfo(path)));
    const QJsonObject video = test::probeStream(path, "v");
    EXPECT_EQ(video["codec_name"].toString(), "h264");
    EXPECT_EQ(video["nb_read_frames"].toString(), "28");
    EXPECT_EQ(test::probeStream(path, "a")["codec_name"].toString(), "aac");
    EXPECT_NEAR(test::probeDuration(path, "v"), 28 / 30.0, 0.04);
    EXPECT_NEAR(test::probeDuration(path, "a"), 28 / 30.0, 0.08);
    EXPECT_NEAR(test::clapperLag(path).value_or(1), 0, 0.04);
}

TEST_F(Movie, TakesFramesThatComeInABurstForNoFault) {
    const auto output = std::make_shared<RMKMediaVideoFileOutput>();
    output->setVideoType(RMKMediaVideoFileOutput::VideoTrack);
    output->setSize({64, 48});
    output->setFilePath(path);
    output->setPartialFilePath(test::scratchPath("partial/movie"));
    const Listener listener;
    output->startExport();
    // A late frame and the next one a moment after it, as the camera's timer gives them on a busy machine.
    for (const av::Seconds time : {0.0, 0.033, 0.1, 0.104, 0.133, 0.2, 0.201, 0.202, 0.233}) {
        av::VideoFrame frame{.pixels = test::photographOfSize({64, 48}), .time = 5 + time};
        output->doOutput(&frame);
    }
    output->stopExport();
    test::settle();

    EXPECT_TRUE(base::fileExists(path));
    EXPECT_EQ(test::movieReadingErrors(path), "");
    EXPECT_EQ(test::probeStream(path, "v")["nb_read_frames"].toString(), "6");
    EXPECT_THAT(Listener::heard(), IsEmpty());
}

TEST_F(Movie, OfSoundAloneStartsWithItAndSaysNothingOnceItCannotBeWritten) {
    for (const QString& folder : {test::scratchPath("movies"), QString("/dev/null")}) {
        const auto output = std::make_shared<RMKMediaVideoFileOutput>();
        output->setVideoType(RMKMediaVideoFileOutput::AudioTrack);
        output->setFilePath(folder + "/movie.mov");
        output->setPartialFilePath(test::scratchPath("partial/movie"));
        QDir().mkpath(test::scratchPath("movies"));
        const Listener listener;
        output->startExport();
        // A second of sound, a second of it left out by a pause, and another second.
        constexpr int kSecond = 43;
        for (int i = 0; i < 3 * kSecond; ++i) {
            if (i == kSecond)
                output->pauseExport();
            if (i == 2 * kSecond)
                output->resumeExport();
            const av::AudioBuffer sound{std::vector<int16_t>(1024, static_cast<int16_t>(i % 2 ? 8000 : -8000)),
                                        5 + i * 1024.0 / av::kSampleRate};
            output->doAudioOuput(sound);
        }
        output->stopExport();
        test::settle();

        EXPECT_THAT(Listener::heard().filter("Unable to write"), IsEmpty()) << "in " << folder.toStdString();
        if (folder == "/dev/null")
            continue;
        EXPECT_TRUE(test::probeStream(folder + "/movie.mov", "v").isEmpty());
        EXPECT_NEAR(test::probeDuration(folder + "/movie.mov", "a"), 2 * kSecond * 1024.0 / av::kSampleRate, 0.03);
    }
}

TEST_F(Movie, OneStoppedBeforeItsFirstFrameEndsQuietly) {
    show(test::photographOfSize({64, 48}));
    rig.startVideo();
    runFrames(1);
    const Listener listener;
    ASSERT_TRUE(rig.session->startRecordingWithInfo(rig.movieInfo(path)));
    stop();

    // The session still says that there is no movie, so that its record goes.
    EXPECT_THAT(rig.heard(kRMKMediaSessionVideoDidFailedNotification), ElementsAre(rig.movieInfo(path)));
    EXPECT_FALSE(base::fileExists(path));
    EXPECT_FALSE(base::fileExists(rig.movieInfo(path)[kRMKMediaSessionPropertyVideoDictionary]
                                      .toMap()[kRMKMediaSessionPropertyPartialFilePath]
                                      .toString()));
    EXPECT_THAT(Listener::heard(), IsEmpty());
}

TEST_F(Movie, ShowsTheEffectUprightEvenWhileThePreviewSkipsFrames) {
    show(test::photographOfSize({640, 480}));
    rig.startVideo(test::kMonochromeLook);
    runFrames(1);
    const QImage shown = rig.preview;
    rig.hold(device::Orientation::LandscapeRight);
    record(1, {{kRMKMediaSessionPropertyVideoDegree, 180}, {kRMKMediaSessionPropertyQualityType, 1}});
    gl::Director::shared().setHasSkipFrame(true);
    runFrames(2);
    stop();

    for (const double time : {0.0, 0.03}) {
        const QImage frame = test::movieFrameAt(path, time).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(frame.size(), QSize(1280, 960));
        EXPECT_LT(
            test::meanDifference(frame.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), shown),
            8);
    }
}

TEST_F(Movie, EveryEndButCancellingIsAnnounced) {
    show(test::photographOfSize({64, 48}));
    rig.startVideo();
    record(2);
    rig.session->cancelRecording();
    stop();
    EXPECT_FALSE(base::fileExists(path));
    EXPECT_THAT(rig.heard(kRMKMediaSessionVideoDidFailedNotification), IsEmpty());

    for (const QVariantMap& fault : {QVariantMap{{kRMKMediaSessionPropertyVideoType, 0}},
                                     QVariantMap{{kRMKMediaSessionPropertyFilePath, "/dev/null/movie.mov"}}}) {
        record(2, fault);
        stop();
        stop();
    }
    EXPECT_EQ(rig.heard(kRMKMediaSessionVideoDidFailedNotification).size(), 2);

    record(2);
    rig.startPhoto();
    shoot("a.jpg");
    EXPECT_THAT(rig.heard(kRMKMediaSessionVideoDidFinishedNotification), ElementsAre(rig.movieInfo(path)));
}

}  // namespace
