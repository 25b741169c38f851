#include "platform/av/MovieWriter.h"

#include "platform/av/codec/MovieEncoder.h"
#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Log.h"

#include <cmath>
#include <mutex>

namespace av {
namespace {

constexpr int kMostWaitingFrames = 2 * kFrameRate;

}  // namespace

/// What the writer shares with its queue. After the set-up only the queue touches the encoder.
struct MovieWriter::Job {
    std::optional<codec::MovieEncoder> encoder;
    std::atomic<Status> status = Status::Writing;
    std::atomic<int> waitingFrames = 0;
    std::atomic<bool> isOutOfRoom = false;
    std::mutex errorMutex;
    std::optional<Error> error;

    /// Takes a step unless the movie is over, and gives up on the first error.
    void run(const std::function<void(codec::MovieEncoder&)>& step) {
        if (!encoder || status == Status::Cancelled)
            return;
        step(*encoder);
        isOutOfRoom = isOutOfRoom || encoder->isOutOfRoom();
        giveUpOnError();
    }

    void giveUpOnError() {
        if (!encoder->error())
            return;
        const std::scoped_lock lock(errorMutex);
        error = encoder->error();
        base::logWarning(QStringLiteral("The movie cannot be written. ") + error->description);
        encoder.reset();
        status = Status::Failed;
    }

    void move(Status from, Status to) { status.compare_exchange_strong(from, to); }
};

MovieWriter::MovieWriter(const QString& path, const QString& partialPath, const MovieSettings& settings)
    : job_(std::make_shared<Job>()) {
    job_->encoder.emplace(path, partialPath, settings, kRoomToFinishAMovie);
    job_->giveUpOnError();
}

MovieWriter::~MovieWriter() {
    cancel();
}

MovieWriter::Status MovieWriter::status() const {
    return job_->status;
}

std::optional<Error> MovieWriter::error() const {
    const std::scoped_lock lock(job_->errorMutex);
    return job_->error;
}

bool MovieWriter::isOutOfRoom() const {
    return job_->isOutOfRoom;
}

bool MovieWriter::isReadyForMoreVideo() const {
    return status() == Status::Writing && !isOutOfRoom() &&
           (job_->waitingFrames < kMostWaitingFrames || base::ManualClock::isInstalled());
}

bool MovieWriter::appendVideo(const QImage& pixels, Seconds time) {
    if (!isReadyForMoreVideo() || !start_ || time < *start_ || pixels.isNull())
        return false;
    // A late frame and the next one can come a moment apart. The second is left out: moving it on to the next free
    // beat would keep a steady camera a frame behind its sound for as long as frames kept coming like that.
    const int64_t beat = beatOf(time);
    if (beat <= lastBeat_)
        return false;
    base::blockUntil([this] { return job_->waitingFrames < kMostWaitingFrames; });

    lastBeat_ = beat;
    ++job_->waitingFrames;
    queue_.add([job = job_, pixels, time = static_cast<Seconds>(beat) / kFrameRate] {
        job->run([&](codec::MovieEncoder& encoder) { encoder.writePicture(pixels, time); });
        --job->waitingFrames;
    });
    return true;
}

bool MovieWriter::hasFrameAt(Seconds time) const {
    return start_ && lastBeat_ && beatOf(time) <= *lastBeat_;
}

int64_t MovieWriter::beatOf(Seconds time) const {
    return std::llround((time - *start_) * kFrameRate);
}

bool MovieWriter::appendAudio(std::vector<int16_t> samples, Seconds time) {
    if (status() != Status::Writing || isOutOfRoom() || !start_)
        return false;
    queue_.add([job = job_, samples = std::move(samples), time = time - *start_] {
        job->run([&](codec::MovieEncoder& encoder) { encoder.writeSound(samples, time); });
    });
    return true;
}

void MovieWriter::finish(std::function<void(bool)> completion) {
    // Stopped before its start, the movie has nothing to hold. That is no fault of the disk to warn of.
    if (!start_ && status() == Status::Writing) {
        cancel();
        base::post([completion = std::move(completion)] { completion(false); });
        return;
    }
    job_->move(Status::Writing, Status::Finishing);
    queue_.add([job = job_, completion = std::move(completion)]() mutable {
        job->run([](codec::MovieEncoder& encoder) { encoder.finish(); });
        job->encoder.reset();
        job->move(Status::Finishing, Status::Completed);
        base::post([completion = std::move(completion), completed = job->status == Status::Completed] {
            completion(completed);
        });
    });
}

void MovieWriter::cancel() {
    if (status() != Status::Writing)
        return;
    job_->move(Status::Writing, Status::Cancelled);
    // The caller may take the movie for gone as soon as this returns.
    queue_.add([job = job_] { job->encoder.reset(); });
    queue_.waitUntilIdle();
}

}  // namespace av
