#include "platform/av/codec/MovieEncoder.h"

#include "platform/av/codec/MovieFile.h"
#include "platform/base/Files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace av::codec {
namespace {

/// QuickTime's customary time scale, which all the usual frame rates divide.
constexpr int kTicksPerSecond = 600;
constexpr int kVideoThreads = 4;
/// By how much, in seconds of its bit rate, a stretch of a movie may go above that rate: at its start, which shows in a
/// short movie, and after pictures that cost less than the rate. A key frame and the pictures up to the next, half a
/// second later, fit in it. The smaller it is, the coarser a key frame of a still picture comes out beside the pictures
/// after it.
constexpr double kRateBuffer = 0.5;
/// Sound that is off by less than this is joined as it is, because mending it would click.
constexpr int64_t kSoundSlack = kSampleRate / 100;
constexpr size_t kDisplayMatrixBytes = 9 * sizeof(int32_t);
/// Where a track's transform holds its translation, which counts 1 << 16 to a pixel.
constexpr int kMatrixX = 6;
constexpr int kMatrixY = 7;
constexpr float kFullScale = 32768;
/// The room to finish is for what the encoders still hold, and for the index, which grows with each packet.
constexpr int64_t kIndexBytesPerPacket = 32;

int32_t toFixedPoint(double pixels) {
    return static_cast<int32_t>(std::lround(pixels * (1 << 16)));
}

Handle<AVCodecContext> makeEncoder(AVCodecID id) {
    const AVCodec* codec = avcodec_find_encoder(id);
    return Handle<AVCodecContext>(codec ? avcodec_alloc_context3(codec) : nullptr);
}

}  // namespace

MovieEncoder::MovieEncoder(QString path, QString partialPath, const MovieSettings& settings, int64_t roomToFinish)
    : path_(std::move(path)), partialPath_(std::move(partialPath)), roomToFinish_(roomToFinish) {
    initialise();
    check(open(settings));
}

MovieEncoder::~MovieEncoder() {
    if (output_) {
        output_.reset();
        file_.reset();
        QFile::remove(partialPath_);
    }
}

void MovieEncoder::Close::operator()(AVFormatContext* context) const {
    avformat_free_context(context);  // its output is the file's own
}

int MovieEncoder::open(const MovieSettings& settings) {
    if (path_.isEmpty() || partialPath_.isEmpty() || (!settings.video && !settings.audio))
        return AVERROR(EINVAL);
    // A movie that could never take its name is not begun.
    if (!QFileInfo(QFileInfo(path_).absolutePath()).isDir())
        return AVERROR(ENOENT);

    AVFormatContext* output = nullptr;
    int status = avformat_alloc_output_context2(&output, nullptr, "mov", nullptr);
    output_.reset(output);
    if (status >= 0 && settings.video)
        status = addVideo(*settings.video);
    if (status >= 0 && settings.audio)
        status = addAudio(*settings.audio);
    if (status >= 0 && !base::makeFolder(QFileInfo(partialPath_).absolutePath()))
        status = AVERROR(EIO);
    if (status >= 0)
        file_ = MovieFile::create(partialPath_, roomToFinish_, status);
    if (status < 0)
        return status;
    output->pb = file_->context();
    output->flags |= AVFMT_FLAG_CUSTOM_IO;
    return avformat_write_header(output, nullptr);
}

int MovieEncoder::addVideo(const VideoSettings& settings) {
    video_.codec = makeEncoder(AV_CODEC_ID_H264);
    if (!video_.codec)
        return AVERROR_ENCODER_NOT_FOUND;

    AVCodecContext& codec = *video_.codec;
    AVFrame& frame = *video_.frame;
    frame.width = codec.width = settings.size.width() / 2 * 2;
    frame.height = codec.height = settings.size.height() / 2 * 2;
    frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.colorspace = AVCOL_SPC_SMPTE170M;  // the scaler's; players would guess another for a large picture
    codec.color_range = AVCOL_RANGE_MPEG;
    codec.time_base = {1, kTicksPerSecond};
    codec.framerate = {kFrameRate, 1};
    codec.bit_rate = settings.bitRate;
    // x264's average alone overshoots where the pictures between key frames cost next to nothing, as those of a camera
    // held still do: it gives a key frame the quantiser of the pictures before it, and corrects the excess only so
    // far. With a buffer, no stretch of the movie goes above the rate by more than the buffer holds.
    codec.rc_max_rate = settings.bitRate;
    codec.rc_buffer_size = static_cast<int>(settings.bitRate * kRateBuffer);
    codec.gop_size = settings.keyFrameInterval;
    codec.max_b_frames = 0;
    codec.thread_count = kVideoThreads;
    av_opt_set(codec.priv_data, "preset", "superfast", 0);
    if (const int status = addTrack(video_); status < 0)
        return status;

    uint8_t* matrix = av_stream_new_side_data(video_.track, AV_PKT_DATA_DISPLAYMATRIX, kDisplayMatrixBytes);
    if (!matrix)
        return AVERROR(ENOMEM);
    auto* const entries = reinterpret_cast<int32_t*>(matrix);
    av_display_rotation_set(entries, settings.rotation);
    entries[kMatrixX] = toFixedPoint(settings.translation.x());
    entries[kMatrixY] = toFixedPoint(settings.translation.y());
    return av_frame_get_buffer(&frame, 0);
}

int MovieEncoder::addAudio(const AudioSettings& settings) {
    audio_.codec = makeEncoder(AV_CODEC_ID_AAC);
    if (!audio_.codec)
        return AVERROR_ENCODER_NOT_FOUND;

    AVCodecContext& codec = *audio_.codec;
    AVFrame& frame = *audio_.frame;
    frame.format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    frame.sample_rate = codec.sample_rate = kSampleRate;
    av_channel_layout_default(&codec.ch_layout, 1);
    av_channel_layout_default(&frame.ch_layout, 1);
    codec.time_base = {1, kSampleRate};
    codec.bit_rate = settings.bitRate;
    if (const int status = addTrack(audio_); status < 0)
        return status;

    frame.nb_samples = codec.frame_size;
    return av_frame_get_buffer(&frame, 0);
}

int MovieEncoder::addTrack(Stream& stream) {
    stream.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int status = avcodec_open2(stream.codec.get(), nullptr, nullptr); status < 0)
        return status;
    stream.track = avformat_new_stream(output_.get(), nullptr);
    if (!stream.track)
        return AVERROR(ENOMEM);
    stream.track->time_base = stream.codec->time_base;
    return avcodec_parameters_from_context(stream.track->codecpar, stream.codec.get());
}

void MovieEncoder::writePicture(const QImage& picture, Seconds time) {
    const int64_t tick = std::llround(time * kTicksPerSecond);
    if (!isTakingMore() || !video_.track || picture.isNull() || tick <= lastPictureTick_)
        return;

    AVFrame& frame = *video_.frame;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    scaler_.reset(sws_getCachedContext(scaler_.release(), source.width(), source.height(), AV_PIX_FMT_RGB32,
                                       frame.width, frame.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr));
    const uint8_t* const planes[4] = {source.constBits()};
    const int strides[4] = {static_cast<int>(source.bytesPerLine())};
    if (!check(scaler_ ? av_frame_make_writable(&frame) : AVERROR(EINVAL)) ||
        !check(sws_scale(scaler_.get(), planes, strides, 0, source.height(), frame.data, frame.linesize)))
        return;

    frame.pts = lastPictureTick_ = tick;
    encode(video_, &frame);
}

void MovieEncoder::writeSound(std::span<const int16_t> samples, Seconds time) {
    if (!isTakingMore() || !audio_.track)
        return;

    const int64_t gap = std::llround(time * kSampleRate) - samplesEncoded_ - std::ssize(waitingSound_);
    if (gap > kSoundSlack)
        waitingSound_.resize(waitingSound_.size() + gap);
    else if (gap < -kSoundSlack)
        samples = samples.subspan(std::min(-gap, std::ssize(samples)));
    waitingSound_.insert(waitingSound_.end(), samples.begin(), samples.end());
    encodeSound(false);
}

void MovieEncoder::encodeSound(bool last) {
    AVFrame& frame = *audio_.frame;
    const auto frameSize = static_cast<size_t>(audio_.codec->frame_size);
    std::span<const int16_t> rest = waitingSound_;
    while (rest.size() >= (last ? 1 : frameSize) && check(av_frame_make_writable(&frame))) {
        const auto samples = rest.first(std::min(frameSize, rest.size()));
        std::ranges::transform(samples, reinterpret_cast<float*>(frame.data[0]),
                               [](int16_t sample) { return static_cast<float>(sample) / kFullScale; });
        frame.nb_samples = static_cast<int>(samples.size());
        frame.pts = samplesEncoded_;
        encode(audio_, &frame);
        samplesEncoded_ += frame.nb_samples;
        rest = rest.subspan(samples.size());
    }
    waitingSound_.erase(waitingSound_.begin(), waitingSound_.end() - std::ssize(rest));
}

void MovieEncoder::encode(Stream& stream, const AVFrame* frame) {
    if (error_ || !check(avcodec_send_frame(stream.codec.get(), frame)))
        return;
    while (true) {
        const int status = avcodec_receive_packet(stream.codec.get(), packet_.get());
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF || !check(status))
            return;
        // The muxer goes by the next picture's time, and needs this only for the last one.
        if (&stream == &video_)
            packet_->duration = kTicksPerSecond / kFrameRate;
        packet_->stream_index = stream.track->index;
        av_packet_rescale_ts(packet_.get(), stream.codec->time_base, stream.track->time_base);
        if (!check(av_interleaved_write_frame(output_.get(), packet_.get())))
            return;
        if (roomToFinish_ > 0)
            file_->setRoomToFinish(roomToFinish_ + ++packetsWritten_ * kIndexBytesPerPacket);
    }
}

void MovieEncoder::finish() {
    if (error_ || !output_)
        return;
    if (audio_.track) {
        encodeSound(true);
        encode(audio_, nullptr);
    }
    if (video_.track)
        encode(video_, nullptr);

    const bool empty = video_.track ? lastPictureTick_ < 0 : samplesEncoded_ == 0;
    if (!check(empty ? AVERROR(ENODATA) : 0) || !check(av_write_trailer(output_.get())) || !check(file_->close()))
        return;
    // The movie is on the disk before it has its name, and its name before it counts as finished, so that a power cut
    // leaves it whole or not there.
    if (!check(base::syncFile(partialPath_) ? 0 : AVERROR(EIO)))
        return;
    // A file that took the name meanwhile, such as a user's upload, stays, and this movie is not written.
    const base::Naming naming = base::takeFreeName(partialPath_, path_);
    const int reason = errno;
    if (naming != base::Naming::Named && !check(AVERROR(naming == base::Naming::Taken ? EEXIST : reason)))
        return;
    output_.reset();
    // Where the name was taken by a link, the partial file may have kept its own as well, under which a later write
    // there would change the movie in place.
    base::removePath(partialPath_);
    if (!base::syncFolder(QFileInfo(path_).absolutePath())) {
        QFile::remove(path_);
        check(AVERROR(EIO));
    }
}

bool MovieEncoder::isOutOfRoom() const {
    return file_ && file_->isOutOfRoom();
}

bool MovieEncoder::isTakingMore() const {
    return !error_ && !isOutOfRoom();
}

bool MovieEncoder::check(int status) {
    if (status < 0 && !error_)
        error_ = errorOf(status, path_);
    return !error_;
}

}  // namespace av::codec
