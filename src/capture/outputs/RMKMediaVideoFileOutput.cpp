#include "capture/outputs/RMKMediaVideoFileOutput.h"

#include "common/CaptureNotifications.h"
#include "platform/av/MovieWriter.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/ui/Application.h"

namespace {

constexpr int kLargeBitRate = 6 << 20;
constexpr int kSmallBitRate = 3 << 20;

}  // namespace

RMKMediaVideoFileOutput::RMKMediaVideoFileOutput() : RMKMediaFileOutput(Type::VideoFile) {}

RMKMediaVideoFileOutput::~RMKMediaVideoFileOutput() {
    stopExport();
}

void RMKMediaVideoFileOutput::startExport(const QVariantMap& info) {
    if (recording_)
        return;
    av::MovieSettings settings;
    if (videoType_ & VideoTrack) {
        // The transform that these movies carry: the turn, and then half the picture across and down. Players go by
        // the turn alone.
        settings.video = {.size = actualSize(),
                          .bitRate = qualityType() == kLargeQuality ? kLargeBitRate : kSmallBitRate,
                          .rotation = degree_,
                          .translation = QPointF(actualSize().width(), actualSize().height()) / 2};
    }
    if (videoType_ & AudioTrack)
        settings.audio.emplace();
    const bool hasTrack = settings.video || settings.audio;
    recording_ = Recording{
        .writer = hasTrack ? std::make_unique<av::MovieWriter>(filePath(), partialFilePath(), settings) : nullptr,
        .info = info};
}

void RMKMediaVideoFileOutput::stopExport() {
    const auto recording = std::exchange(recording_, std::nullopt);
    if (!recording)
        return;
    // One that is stopped before its first frame fails too, through no fault of the disk.
    const bool wasExpected = recording->reached || (recording->writer && recording->writer->error());
    const auto complete = [receiver = delegate().lock(), info = recording->info, wasExpected,
                           task = std::make_shared<ui::BackgroundTask>()](bool completed) {
        if (wasExpected && !completed)
            base::notifications().post(kMovieNotWrittenNotification);
        if (receiver)
            receiver->mediaVideoFileOutputCompletion(info, completed);
    };
    if (recording->writer)
        recording->writer->finish(complete);
    else
        base::post([complete] { complete(false); });
}

void RMKMediaVideoFileOutput::pauseExport() {
    if (recording_)
        recording_->isPause = recording_->isInterrupted = true;
}

void RMKMediaVideoFileOutput::resumeExport() {
    if (recording_)
        recording_->isPause = false;
}

void RMKMediaVideoFileOutput::cancelExport() {
    recording_.reset();
}

bool RMKMediaVideoFileOutput::admit(av::Seconds time) {
    Recording& movie = *recording_;
    if (!movie.reached) {
        movie.writer->startSession(time);
        movie.reached = time;
    }
    if (movie.isPause)
        return false;
    if (!std::exchange(movie.isInterrupted, false))
        return true;
    movie.skipped = time - *movie.reached;
    return false;  // its moment is taken by the last frame before the pause
}

void RMKMediaVideoFileOutput::doOutput(av::VideoFrame* frame) {
    // On a later turn, since whoever hears it stops the recording.
    if (recording_ && recording_->writer && recording_->writer->isOutOfRoom() &&
        !std::exchange(recording_->isOutOfRoomTold, true))
        base::post([] { base::notifications().post(kMovieOutOfRoomNotification); });
    if (!frame || !recording_ || !recording_->writer || !recording_->writer->isReadyForMoreVideo() ||
        !(videoType_ & VideoTrack) || !admit(frame->time))
        return;
    const av::Seconds time = frame->time - recording_->skipped;
    // One that comes a moment after the last is left out, since the movie shows that moment already.
    if (recording_->writer->hasFrameAt(time))
        return;
    if (recording_->writer->appendVideo(frame->pixels, time))
        recording_->reached = time;
    else
        base::logInfo("Unable to write to video input");
}

void RMKMediaVideoFileOutput::doAudioOuput(const av::AudioBuffer& sound) {
    // Sound that comes once the movie has failed is dropped without a word, as its pictures are.
    if (!recording_ || !recording_->writer || recording_->writer->isOutOfRoom() ||
        recording_->writer->status() == av::MovieWriter::Status::Failed || !(videoType_ & AudioTrack))
        return;
    // Where there is a picture it leads, and the sound waits for it at the start and after a pause.
    const bool leads = !(videoType_ & VideoTrack);
    if (leads)
        admit(sound.time);
    if (!recording_->reached || recording_->isInterrupted)
        return;

    const av::Seconds time = sound.time - recording_->skipped;
    if (!recording_->writer->appendAudio(sound.samples, time))
        base::logInfo("Unable to write to audio input");
    else if (leads)
        recording_->reached = time + sound.duration();
}
