#include "platform/av/codec/Decoder.h"

#include <cmath>
#include <span>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace av::codec {
namespace {

constexpr int kMovieThreads = 3;
/// Room for 8K. A file that claims more would only exhaust the memory.
constexpr int64_t kMaxPixels = 8192 * 4608;
/// As many as a webcam's driver keeps for a slow reader: a second's worth.
constexpr int kMostWaitingFrames = 32;

}  // namespace

Decoder::Decoder(Input input, MediaType type) : input_(std::move(input)) {
    if (!input_) {
        error_ = input_.error();
    } else if (const int status = open(type); status < 0) {
        codec_.reset();
        error_ = errorOf(status, QString::fromUtf8(input_->url));
    }
}

int Decoder::open(MediaType type) {
    for (AVStream* stream : std::span(input_->streams, input_->nb_streams)) {
        if (!stream_ && carries(*stream, type))
            stream_ = stream;
        else
            stream->discard = AVDISCARD_ALL;
    }
    if (!stream_)
        return AVERROR_STREAM_NOT_FOUND;
    const AVCodec* codec = avcodec_find_decoder(stream_->codecpar->codec_id);
    if (!codec)
        return AVERROR_DECODER_NOT_FOUND;

    codec_.reset(avcodec_alloc_context3(codec));
    if (!codec_)
        return AVERROR(ENOMEM);
    if (const int status = avcodec_parameters_to_context(codec_.get(), stream_->codecpar); status < 0)
        return status;
    codec_->pkt_timebase = stream_->time_base;
    codec_->max_pixels = kMaxPixels;
    // Each thread holds a frame back, which a live picture cannot afford.
    const bool live = input_->iformat->flags & AVFMT_NOFILE;
    codec_->thread_count = live ? 1 : kMovieThreads;
    const AVCodecDescriptor* kind = avcodec_descriptor_get(codec->id);
    dropsLateFrames_ = live && type == MediaType::Video && (kind->props & AV_CODEC_PROP_INTRA_ONLY);
    return avcodec_open2(codec_.get(), codec, nullptr);
}

Decoder::Status Decoder::decode(AVFrame& frame) {
    if (!codec_)
        return Status::Ended;
    while (avcodec_receive_frame(codec_.get(), &frame) < 0) {
        if (drained_)
            return Status::Ended;
        if (!feed())
            return Status::NotYet;
    }
    return Status::Decoded;
}

bool Decoder::feed() {
    const int status = av_read_frame(input_.get(), packet_.get());
    if (status == AVERROR(EAGAIN))
        return false;
    if (status < 0) {
        if (status != AVERROR_EOF)
            error_ = errorOf(status, QString::fromUtf8(input_->url));
        drained_ = true;
        avcodec_send_packet(codec_.get(), nullptr);
        return true;
    }
    if (dropsLateFrames_)
        skipToNewestPacket();
    // An empty packet, which is what a webcam makes of a spoilt frame, would tell the codec that the track is over.
    if (packet_->stream_index == stream_->index && packet_->size > 0)
        avcodec_send_packet(codec_.get(), packet_.get());
    av_packet_unref(packet_.get());
    return true;
}

void Decoder::skipToNewestPacket() {
    const auto newer = makePacket();
    for (int count = 0; count < kMostWaitingFrames && av_read_frame(input_.get(), newer.get()) >= 0; ++count) {
        if (newer->size > 0)
            std::swap(*packet_, *newer);
        av_packet_unref(newer.get());
    }
}

void Decoder::seek(Seconds time) {
    if (!codec_)
        return;
    const int64_t stamp = std::llround((time + origin()) / av_q2d(stream_->time_base));
    if (av_seek_frame(input_.get(), stream_->index, stamp, AVSEEK_FLAG_BACKWARD) < 0)
        av_seek_frame(input_.get(), stream_->index, stamp, 0);
    avcodec_flush_buffers(codec_.get());
    drained_ = false;
}

std::optional<Seconds> Decoder::timeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE)
        return std::nullopt;
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream_->time_base) - origin();
}

Seconds Decoder::origin() const {
    return input_->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(input_->start_time) / AV_TIME_BASE;
}

}  // namespace av::codec
