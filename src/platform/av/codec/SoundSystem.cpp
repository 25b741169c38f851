#include "platform/av/codec/SoundSystem.h"

#include "platform/base/Clock.h"

#include <QFileInfo>

#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace av::codec {
namespace {

/// The sound server would otherwise buffer two seconds.
constexpr int kBufferMilliseconds = 100;

/// Null when the driver has no output.
AVFormatContext* openOutput(const char* driver) {
    AVFormatContext* output = nullptr;
    const char* name = std::strcmp(driver, "alsa") == 0 ? "default" : "";
    if (avformat_alloc_output_context2(&output, nullptr, driver, name) < 0)
        return nullptr;

    if (AVStream* stream = avformat_new_stream(output, nullptr)) {
        stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
        stream->codecpar->codec_id = AV_NE(AV_CODEC_ID_PCM_S16BE, AV_CODEC_ID_PCM_S16LE);
        stream->codecpar->sample_rate = kSampleRate;
        av_channel_layout_default(&stream->codecpar->ch_layout, 1);
        av_opt_set_int(output->priv_data, "buffer_duration", kBufferMilliseconds, 0);
        av_opt_set(output->priv_data, "name", "Glimmora", 0);
        if (avformat_write_header(output, nullptr) >= 0)
            return output;
    }
    avformat_free_context(output);
    return nullptr;
}

}  // namespace

std::vector<const char*> soundDrivers() {
    std::vector<const char*> drivers;
    if (base::ManualClock::isInstalled())
        return drivers;
    // Merely asking the libraries would start a server, or fill the terminal with complaints.
    if (qEnvironmentVariableIsSet("PULSE_SERVER") ||
        QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native")))
        drivers.push_back("pulse");
    if (QFileInfo::exists(QStringLiteral("/dev/snd/controlC0")))
        drivers.push_back("alsa");
    return drivers;
}

Speaker::Speaker() {
    initialise();
    for (const char* driver : soundDrivers()) {
        if (!output_)
            output_.reset(openOutput(driver));
    }
}

void Speaker::Close::operator()(AVFormatContext* context) const {
    av_write_trailer(context);
    avformat_free_context(context);
}

bool Speaker::play(std::span<const int16_t> samples) {
    if (!output_ || av_new_packet(packet_.get(), static_cast<int>(samples.size_bytes())) < 0)
        return false;
    std::memcpy(packet_->data, samples.data(), samples.size_bytes());
    packet_->pts = packet_->dts = played_;
    packet_->duration = std::ssize(samples);
    played_ += packet_->duration;
    av_packet_rescale_ts(packet_.get(), {1, kSampleRate}, output_->streams[0]->time_base);
    const int status = av_write_frame(output_.get(), packet_.get());
    av_packet_unref(packet_.get());
    return status >= 0;
}

}  // namespace av::codec
