#pragma once

#include "platform/av/MovieSettings.h"
#include "platform/av/codec/Handles.h"

#include <QImage>

#include <span>
#include <vector>

namespace av::codec {

class MovieFile;

/// Encodes a QuickTime movie on the caller's thread. It is written into its partial file and moved to its path by a
/// successful finish(), which never replaces a file that has that name; otherwise the encoder leaves nothing behind.
/// After the first error every call does nothing. With room to finish, a disk that fills up makes it take no more
/// pictures or sound, and finish() makes a movie of what came before.
class MovieEncoder {
public:
    /// `partialPath` is the encoder's own, on the same disk as `path`: whatever is there is overwritten, and its folder
    /// is made where it is missing. The folder of `path` must be there. With `roomToFinish`, so much is kept allocated
    /// on the disk ahead of what has been written; without, a disk that fills up is an error like any other.
    MovieEncoder(QString path, QString partialPath, const MovieSettings& settings, int64_t roomToFinish = 0);
    ~MovieEncoder();

    const std::optional<Error>& error() const { return error_; }
    /// The disk has no more room than it takes to finish.
    bool isOutOfRoom() const;

    /// Times count from the start of the movie. A picture no later than the one before it is left out.
    void writePicture(const QImage& picture, Seconds time);
    /// A gap before the samples is filled with silence, and what overlaps earlier ones is left out.
    void writeSound(std::span<const int16_t> samples, Seconds time);

    /// A movie to which nothing was written is an error.
    void finish();

private:
    struct Stream {
        Handle<AVCodecContext> codec;
        AVStream* track = nullptr;
        Handle<AVFrame> frame = makeFrame();
    };
    struct Close {
        void operator()(AVFormatContext* context) const;
    };

    int open(const MovieSettings& settings);
    int addVideo(const VideoSettings& settings);
    int addAudio(const AudioSettings& settings);
    int addTrack(Stream& stream);
    /// Encodes the waiting sound in whole frames, and the rest too when it is the last.
    void encodeSound(bool last);
    /// A null frame drains the codec.
    void encode(Stream& stream, const AVFrame* frame);
    bool isTakingMore() const;
    bool check(int status);

    QString path_;
    QString partialPath_;
    std::unique_ptr<MovieFile> file_;  ///< Outlives the output, which writes into it.
    std::unique_ptr<AVFormatContext, Close> output_;
    Stream video_;
    Stream audio_;
    Handle<SwsContext> scaler_;
    Handle<AVPacket> packet_ = makePacket();
    int64_t lastPictureTick_ = -1;
    int64_t samplesEncoded_ = 0;
    int64_t roomToFinish_;
    int64_t packetsWritten_ = 0;
    std::vector<int16_t> waitingSound_;
    std::optional<Error> error_;
};

}  // namespace av::codec
