// What a deferred save costs beyond its JPEGs, and how well a recording keeps its frames and its sound.

#include "Bench.h"
#include "capture/saving/RMKAsycPhoto.h"
#include "platform/av/Media.h"
#include "platform/base/Clock.h"
#include "platform/base/Paths.h"
#include "platform/base/Timer.h"
#include "platform/image/Codec.h"
#include "support/Movies.h"
#include "support/Paths.h"
#include "support/Waiting.h"
#include "support/capture/CameraRig.h"
#include "support/capture/Clapper.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>

namespace {

constexpr int kSaves = 5;
constexpr double kRecordingSeconds = 20;

void runFor(double seconds) {
    QEventLoop loop;
    base::performAfter({}, seconds, [&] { loop.quit(); });
    loop.exec();
}

void measureSave() {
    base::ManualClock clock;  // which also takes out the waits for the disk
    test::CameraRig rig;
    rig.startPhoto(test::kCurveLook);
    clock.advance(0.1);

    RMKAsycPhoto& saves = RMKAsycPhoto::asycManager();
    std::vector<double> ratios;
    for (int run = 0; run < kSaves; ++run) {
        saves.pauseQueue();
        rig.session->capturePhotoWithInfo(rig.photoInfo(QString("IMG_%1.jpg").arg(run)));
        test::settle();
        const QString still =
            QDir(RMKAsycPhoto::absoluteAsycTempFolderPath()).entryInfoList(QDir::Files).at(0).filePath();
        const double bare = bench::seconds([&] {
            QBuffer encoded;
            QImage(still).save(&encoded, "jpeg", qRound(image::kDefaultJpegQuality * 100));
        });
        const double save = bench::seconds([&] {
            saves.resumeQueue();
            test::settle();
        });
        ratios.push_back(save / bare);
    }
    if (rig.heard(kRMKMediaSessionPhotoDidFinishedNotification).size() != kSaves)
        throw std::runtime_error("A photo was not saved");
    bench::report("capture.save", bench::median(ratios));
}

void measureDroppedFrames() {
    const QString path = test::scratchPath("long.mov");
    test::CameraRig rig;
    rig.startVideo(test::kCurveLook);
    runFor(0.5);
    rig.session->startRecordingWithInfo(rig.movieInfo(path, {{kRMKMediaSessionPropertyQualityType, 1}}));
    const double seconds = bench::seconds([] { runFor(kRecordingSeconds); });
    rig.session->stopRecording();
    rig.camera->stop();
    test::settle();
    const int frames = test::probeStream(path, "v")["nb_read_frames"].toString().toInt();
    bench::report("capture.dropped", std::max(0.0, 1 - frames / std::floor(seconds * av::kFrameRate)));
}

void measureDrift() {
    const QString path = test::scratchPath("paused.mov");
    test::useClapper();
    test::CameraRig rig;
    rig.startVideo(test::kCurveLook);
    runFor(0.3);
    rig.session->startRecordingWithInfo(rig.movieInfo(path));
    for (const double pause : {0.35, 0.6, 0.25}) {
        runFor(0.7);
        rig.session->pauseRecording();
        runFor(pause);
        rig.session->resumeRecording();
    }
    runFor(2.4);
    rig.session->stopRecording();
    rig.camera->stop();
    test::settle();
    bench::report("capture.drift_ms", 1000 * std::abs(test::clapperLag(path).value()));
}

void run() {
    if (!base::prepareHome())
        throw std::runtime_error("There is no home");
    measureSave();
    measureDroppedFrames();
    measureDrift();
}

const bench::Suite suite("capture", run);

}  // namespace
