#include "platform/av/codec/Handles.h"

#include <QFile>

#include <array>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace av::codec {
namespace {

template <typename T>
Handle<T> adopt(T* allocated) {
    if (!allocated)
        throw std::bad_alloc();
    return Handle<T>(allocated);
}

}  // namespace

void Release::operator()(AVCodecContext* context) const {
    avcodec_free_context(&context);
}

void Release::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void Release::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void Release::operator()(SwrContext* context) const {
    swr_free(&context);
}

void Release::operator()(SwsContext* context) const {
    sws_freeContext(context);
}

Handle<AVFrame> makeFrame() {
    return adopt(av_frame_alloc());
}

Handle<AVPacket> makePacket() {
    return adopt(av_packet_alloc());
}

void initialise() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_QUIET);
        avdevice_register_all();
    });
}

Error errorOf(int status, const QString& subject) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(status, reason.data(), reason.size());
    return {status, subject + QStringLiteral(": ") + QString::fromUtf8(reason.data())};
}

QByteArray fileUrl(const QString& path) {
    return "file:" + QFile::encodeName(path);
}

}  // namespace av::codec
