#pragma once

#include "platform/av/Buffers.h"
#include "platform/av/MovieSettings.h"
#include "platform/base/OperationQueue.h"

namespace av {

/// What a movie keeps in hand on the disk, ahead of what it has written, for its end.
inline constexpr int64_t kRoomToFinishAMovie = 4 << 20;

/// Records a QuickTime movie, encoding in the background. The file appears at its path only when it is complete, and
/// never in place of another that has the name by then. Main thread only.
class MovieWriter {
public:
    enum class Status { Writing, Finishing, Completed, Failed, Cancelled };

    /// The movie lies at `partialPath` until it is complete: a place of the caller's on the same disk, which no file
    /// but this movie's can have, since what is there is overwritten. What a killed process leaves there cannot be
    /// played. A writer that cannot be set up is Failed at once.
    MovieWriter(const QString& path, const QString& partialPath, const MovieSettings& settings);
    /// Cancels a movie that is being written; one that is finishing goes on.
    ~MovieWriter();

    Status status() const;
    std::optional<Error> error() const;
    /// The disk has filled up: nothing more is taken, and finish() still makes a movie of what was. Any thread.
    bool isOutOfRoom() const;

    /// Says which time is the start of the movie. Nothing is accepted before this call.
    void startSession(Seconds time) { start_ = time; }

    /// False once the disk is out of room, and while two seconds of frames wait for the encoder. Under a manual clock,
    /// which outruns any encoder, appendVideo() waits for room instead, and this is never false for that reason.
    bool isReadyForMoreVideo() const;

    /// The movie keeps the rate it declares, kFrameRate: a frame is shown at the beat nearest its time, so within half
    /// a frame of its sound. False when the frame is not taken: the writer is not ready, or the last frame taken has
    /// that beat already.
    bool appendVideo(const QImage& pixels, Seconds time);
    /// The movie has a frame at the beat of that time already, and appendVideo() would leave this one out. That is no
    /// fault: the moment is shown.
    bool hasFrameAt(Seconds time) const;

    /// `time` is that of the first sample. Gaps become silence, and what overlaps earlier sound or lies before the
    /// start is cut, so sound stays with its picture however the times are shifted around a pause.
    bool appendAudio(std::vector<int16_t> samples, Seconds time);

    /// The completion always comes, later and on the main thread, even if the writer has gone by then. It says
    /// whether the movie is complete; one without a single frame is not.
    void finish(std::function<void(bool completed)> completion);

    /// Leaves no file behind, and removes nothing but the partial file. Does nothing after finish().
    void cancel();

private:
    struct Job;

    int64_t beatOf(Seconds time) const;

    std::shared_ptr<Job> job_;
    base::OperationQueue queue_;
    std::optional<Seconds> start_;
    std::optional<int64_t> lastBeat_;
};

}  // namespace av
