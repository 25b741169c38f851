#include "platform/av/codec/Handles.h"

#include "platform/base/Log.h"

#include <QFile>

#include <dlfcn.h>

#include <array>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/version.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace av::codec {
namespace {

/// A movie of a few kB may claim millions of samples, and FFmpeg would make room for them all. A real movie needs far
/// smaller blocks: a plane of the largest picture that a decoder takes (8192 x 4608) holds 38 MB.
constexpr size_t kLargestBlock = 256 * 1024 * 1024;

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

/// FFmpeg's cameras and microphones bring some eighty libraries of their own (sound servers, FireWire, SDL). Linked,
/// they would lie in the scope that every later symbol lookup searches, and slow the start; so they are loaded here,
/// apart from the rest.
void registerDevices() {
    const QByteArray name = "libavdevice.so." + QByteArray::number(LIBAVDEVICE_VERSION_MAJOR);
    using Register = void (*)();
    void* library = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (const auto registerAll =
            library ? reinterpret_cast<Register>(dlsym(library, "avdevice_register_all")) : nullptr)
        registerAll();
    else
        base::logWarning("No cameras or microphones: %@", QString::fromUtf8(dlerror()));
}

void initialise() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_QUIET);
        av_max_alloc(kLargestBlock);
        registerDevices();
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
