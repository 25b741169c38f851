#pragma once

#include "capture/outputs/RMKMediaOutput.h"
#include "platform/av/Media.h"

#include <QSize>

#include <optional>

namespace av {
struct AudioBuffer;
class MovieWriter;
}  // namespace av

/// Records the frames and the sound as a movie at filePath(), by way of partialFilePath(), both full paths. A pause
/// leaves no gap. Main thread.
class RMKMediaVideoFileOutput : public RMKMediaFileOutput {
public:
    /// The bits of setVideoType().
    enum Track { VideoTrack = 1, AudioTrack = 2 };

    RMKMediaVideoFileOutput();
    /// Finishes a movie that is being written.
    ~RMKMediaVideoFileOutput() override;

    void setVideoType(int tracks) { videoType_ = tracks; }
    /// By which players are to turn the picture, clockwise.
    void setDegree(double degree) { degree_ = degree; }
    /// Of the camera's frames.
    void setSize(QSize size) { size_ = size; }
    /// Of the movie.
    QSize actualSize() const { return qualityType() == kLargeQuality ? size_ * 2 : size_; }

    bool isWriting() const { return recording_.has_value(); }
    bool isPause() const { return recording_ && recording_->isPause; }

    /// `info` comes back with the completion. Does nothing while a movie is being written.
    void startExport(const QVariantMap& info = {});
    /// The present delegate is kept alive until it has heard the outcome, on a later turn of the loop.
    void stopExport();
    void pauseExport();
    void resumeExport();
    /// Leaves no file and reports nothing.
    void cancelExport();

    void doOutput(av::VideoFrame* frame) override;
    void doAudioOuput(const av::AudioBuffer& sound);

private:
    struct Recording {
        std::unique_ptr<av::MovieWriter> writer;  ///< Null when no track was asked for.
        QVariantMap info;
        bool isPause = false;
        bool isInterrupted = false;          ///< From a pause until the timeline has been joined up again.
        std::optional<av::Seconds> reached;  ///< How far the movie has come; empty before its start.
        av::Seconds skipped = 0;             ///< All pauses together.
        bool isOutOfRoomTold = false;
    };

    /// Starts the movie or joins it up after a pause, and says whether what came at `time` belongs in it.
    bool admit(av::Seconds time);

    int videoType_ = 0;
    double degree_ = 0;
    QSize size_{0, 0};
    std::optional<Recording> recording_;
};
