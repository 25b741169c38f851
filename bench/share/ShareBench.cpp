#include "Bench.h"
#include "support/Paths.h"
#include "support/share/Accounts.h"
#include "support/share/StandIn.h"

#include <QCoreApplication>
#include <QFile>

namespace {

constexpr qint64 kVideoBytes = 1 << 30;

/// How much the process grows while a video goes to the cloud storage as one part of a form.
void measureUpload() {
    test::StandIn standIn;
    QFile video(test::scratchPath("MOV_1.mov"));
    if (!video.open(QIODevice::WriteOnly) || !video.resize(kVideoBytes))
        throw std::runtime_error("Cannot make the video");

    const auto task = std::make_shared<RVKShareTask>(
        test::logIn(standIn, sharekit::SharerType::Kanbox), sharekit::Method::UploadVideo,
        QVariantMap{{"videoFile", video.fileName()}, {"fileName", "MOV_1.mov"}});
    const double before = bench::residentMegabytes();
    task->start();
    while (!test::hasEnded(*task))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (task->status() != RVKShareTask::Status::Finished || standIn.uploads().at(0).size != kVideoBytes)
        throw std::runtime_error("The video did not arrive");
    bench::report("share.growth_mb", bench::peakResidentMegabytes() - before);
}

const bench::Suite kSuite("share", measureUpload);

}  // namespace
