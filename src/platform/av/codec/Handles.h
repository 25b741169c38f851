#pragma once

#include "platform/av/Media.h"

#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;
struct SwsContext;

/// The wrappers around FFmpeg that the rest of this folder shares. Nothing outside platform/av includes them.
namespace av::codec {

struct Release {
    void operator()(AVCodecContext* context) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVPacket* packet) const;
    void operator()(SwrContext* context) const;
    void operator()(SwsContext* context) const;
};

template <typename T>
using Handle = std::unique_ptr<T, Release>;

Handle<AVFrame> makeFrame();
Handle<AVPacket> makePacket();

/// Silences FFmpeg's own log, since we report its errors ourselves, and registers its devices. Call before any use.
void initialise();

/// An FFmpeg status in words: "SUBJECT: reason".
Error errorOf(int status, const QString& subject);

/// The address of a local file. Without its scheme, a name with a colon would be taken for a protocol.
QByteArray fileUrl(const QString& path);

}  // namespace av::codec
