#include "platform/av/codec/Converters.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace av::codec {
namespace {

constexpr int kUnity = 1 << 16;
/// The converter's vector code writes whole blocks of pixels, past the end of a row whose width is no multiple of this.
constexpr int kBlockPixels = 16;

/// The scaler renames a JPEG's formats, and then never finds that it is already set up for them. The frame's range
/// says all that sets them apart.
AVPixelFormat layoutOf(const AVFrame& frame) {
    switch (frame.format) {
    case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
    default: return static_cast<AVPixelFormat>(frame.format);
    }
}

}  // namespace

QImage PictureConverter::convert(const AVFrame& frame) {
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height, layoutOf(frame), frame.width,
                                       frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    const int paddedWidth = (frame.width + kBlockPixels - 1) / kBlockPixels * kBlockPixels;
    QImage picture(paddedWidth, frame.height, QImage::Format_RGB32);
    if (!scaler_ || picture.isNull())
        return {};

    const int* coefficients = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(scaler_.get(), coefficients, frame.color_range == AVCOL_RANGE_JPEG, coefficients, true, 0,
                             kUnity, kUnity);
    uint8_t* const planes[4] = {picture.bits()};
    const int strides[4] = {static_cast<int>(picture.bytesPerLine())};
    if (sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) < 0)
        return {};
    return paddedWidth == frame.width ? picture : picture.copy(0, 0, frame.width, frame.height);
}

std::vector<int16_t> SoundConverter::convert(const AVFrame& frame) {
    if (const Format format{frame.format, frame.sample_rate, frame.ch_layout.nb_channels}; format != format_)
        prepare(format);
    if (!resampler_)
        return {};

    std::vector<int16_t> samples(std::max(swr_get_out_samples(resampler_.get(), frame.nb_samples), 1));
    auto* destination = reinterpret_cast<uint8_t*>(samples.data());
    const int count = swr_convert(resampler_.get(), &destination, static_cast<int>(samples.size()),
                                  const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    samples.resize(std::max(count, 0));
    return samples;
}

void SoundConverter::prepare(const Format& format) {
    AVChannelLayout from{};
    AVChannelLayout to{};
    av_channel_layout_default(&from, format.channels);
    av_channel_layout_default(&to, 1);
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &to, AV_SAMPLE_FMT_S16, kSampleRate, &from,
                        static_cast<AVSampleFormat>(format.sampleFormat), format.rate, 0, nullptr);
    resampler_.reset(resampler);
    if (resampler_ && swr_init(resampler_.get()) < 0)
        resampler_.reset();
    format_ = format;
}

}  // namespace av::codec
