#include "platform/av/codec/Input.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

namespace av::codec {
namespace {

/// Files come from anywhere, and FFmpeg would also follow playlists in them to other files.
constexpr auto kContainers = "mov,matroska,avi,mpegts,mpeg,flv,asf,ogg,yuv4mpegpipe,wav,caf,aiff,mp3,aac,flac";

}  // namespace

Input Input::file(const QString& path) {
    Input input(nullptr, fileUrl(path), {{"format_whitelist", kContainers}});
    if (!input)
        return input;
    if (const int status = avformat_find_stream_info(input.get(), nullptr); status < 0) {
        input.context_.reset();
        input.error_ = errorOf(status, path);
    }
    return input;
}

Input Input::device(const char* driver, const QString& name, const Options& options) {
    return {driver, QFile::encodeName(name), options};
}

Input::Input(const char* driver, const QByteArray& address, const Options& options) {
    initialise();
    const AVInputFormat* format = driver ? av_find_input_format(driver) : nullptr;
    if (driver && !format) {
        error_ = errorOf(AVERROR_DEMUXER_NOT_FOUND, QString::fromLatin1(driver));
        return;
    }

    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        throw std::bad_alloc();
    if (driver)
        context->flags |= AVFMT_FLAG_NONBLOCK;
    AVDictionary* dictionary = nullptr;
    for (const auto& [key, value] : options)
        av_dict_set(&dictionary, key, value.constData(), 0);
    const int status = avformat_open_input(&context, address.constData(), format, &dictionary);
    av_dict_free(&dictionary);

    context_.reset(context);
    if (status < 0)
        error_ = errorOf(status, QFile::decodeName(address));
}

void Input::Close::operator()(AVFormatContext* context) const {
    avformat_close_input(&context);
}

bool carries(const AVStream& stream, MediaType type) {
    const AVCodecParameters& parameters = *stream.codecpar;
    if (type == MediaType::Audio)
        return parameters.codec_type == AVMEDIA_TYPE_AUDIO;
    return parameters.codec_type == AVMEDIA_TYPE_VIDEO && parameters.width > 0 && parameters.height > 0 &&
           !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC);
}

}  // namespace av::codec
