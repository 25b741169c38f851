#pragma once

#include "platform/av/codec/Handles.h"

#include <vector>

namespace av::codec {

/// An open file or device, or the reason why it is not open.
class Input {
public:
    using Options = std::vector<std::pair<const char*, QByteArray>>;

    static Input file(const QString& path);
    /// Reading a device never blocks where its driver allows that.
    static Input device(const char* driver, const QString& name, const Options& options);

    explicit operator bool() const { return context_ != nullptr; }
    AVFormatContext* get() const { return context_.get(); }
    AVFormatContext* operator->() const { return get(); }
    const Error& error() const { return error_; }

private:
    struct Close {
        void operator()(AVFormatContext* context) const;
    };

    Input(const char* driver, const QByteArray& address, const Options& options);

    std::unique_ptr<AVFormatContext, Close> context_;
    Error error_;
};

/// Whether a stream is a track of that type. The cover picture of a song is not video.
bool carries(const AVStream& stream, MediaType type);

}  // namespace av::codec
