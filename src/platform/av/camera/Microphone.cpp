#include "platform/av/camera/Microphone.h"

#include "platform/av/codec/CompositionReader.h"
#include "platform/av/codec/SoundSystem.h"
#include "platform/device/SettingsFile.h"

#include <QFileInfo>

#include <mutex>
#include <thread>

namespace av::camera {
namespace {

using namespace std::chrono_literals;

const QString kSection = QStringLiteral("camera");
const QString kKey = QStringLiteral("microphone");

/// After a longer silence of the caller, such as a suspended machine, the sound in between is not made up for.
constexpr Seconds kLongestBuffer = 10;
/// A sound card keeps its own time and delivers in bursts. Its sound is moved only when it is off by more than this.
constexpr Seconds kClockSlack = 0.1;
constexpr auto kPollInterval = 5ms;
/// 20 ms of stereo. The sound server would otherwise deliver every two seconds.
constexpr int kFragmentBytes = kSampleRate / 50 * 2 * sizeof(int16_t);

void reportBadValue() {
    device::deviceFile().reportBadValue(kSection, kKey, QStringLiteral("a sound device or a file with sound"));
}

/// Loops a composition by the application's clock. An empty one is silence.
class RecordedMicrophone : public Microphone {
public:
    RecordedMicrophone(Composition sound, Seconds now, Seconds played = 0) : sound_(std::move(sound)), next_(now) {
        if (sound_.duration() > 0)
            reader_.emplace(sound_, std::fmod(played, sound_.duration()));
    }

    AudioBuffer read(Seconds now) override {
        AudioBuffer buffer{.time = std::max(next_, now - kLongestBuffer)};
        const auto wanted = static_cast<size_t>(std::max(std::llround((now - buffer.time) * kSampleRate), 0LL));
        while (buffer.samples.size() < wanted && sound_.duration() * kSampleRate >= 1) {
            if (!reader_)
                reader_.emplace(sound_, 0);
            const auto samples = reader_->read(static_cast<int>(wanted - buffer.samples.size()));
            buffer.samples.insert(buffer.samples.end(), samples.begin(), samples.end());
            if (samples.empty())
                reader_.reset();
        }
        buffer.samples.resize(wanted);
        next_ = buffer.time + buffer.duration();
        return buffer;
    }

private:
    Composition sound_;
    std::optional<codec::SoundTrackReader> reader_;
    Seconds next_;
};

class SystemMicrophone : public Microphone {
public:
    /// An empty name is the default input.
    SystemMicrophone(const QString& name, Seconds now)
        : next_(now), thread_([this, name](const std::stop_token& stop) { listen(name, stop); }) {}

    AudioBuffer read(Seconds now) override {
        const std::scoped_lock lock(mutex_);
        AudioBuffer buffer{std::exchange(heard_, {}), next_};
        if (deaf_)
            buffer.samples.assign(std::llround(std::clamp(now - next_, 0.0, kLongestBuffer) * kSampleRate), 0);
        if (buffer.samples.empty())
            return buffer;
        if (const Seconds byClock = now - buffer.duration(); std::abs(byClock - next_) > kClockSlack || !started_)
            buffer.time = byClock;
        started_ = true;
        next_ = buffer.time + buffer.duration();
        return buffer;
    }

private:
    void listen(const QString& name, const std::stop_token& stop) {
        if (!(listenTo(name, stop) || name.isEmpty())) {
            reportBadValue();
            listenTo({}, stop);
        }
        const std::scoped_lock lock(mutex_);
        deaf_ = true;
    }

    /// Until the device is gone or we are stopped. False when no driver can open it.
    bool listenTo(const QString& name, const std::stop_token& stop) {
        const codec::Input::Options options{{"sample_rate", QByteArray::number(kSampleRate)},
                                            {"fragment_size", QByteArray::number(kFragmentBytes)},
                                            {"name", "Glimmora"}};
        for (const char* driver : codec::soundDrivers()) {
            codec::Decoder decoder(
                codec::Input::device(driver, name.isEmpty() ? QStringLiteral("default") : name, options),
                MediaType::Audio);
            if (!decoder.error()) {
                receive(decoder, stop);
                return true;
            }
        }
        return false;
    }

    void receive(codec::Decoder& decoder, const std::stop_token& stop) {
        const auto frame = codec::makeFrame();
        codec::SoundConverter converter;
        while (!stop.stop_requested()) {
            const auto status = decoder.decode(*frame);
            if (status == codec::Decoder::Status::Ended)
                return;
            if (status == codec::Decoder::Status::NotYet) {
                std::this_thread::sleep_for(kPollInterval);
                continue;
            }
            const auto samples = converter.convert(*frame);
            const std::scoped_lock lock(mutex_);
            if (static_cast<double>(heard_.size()) > kLongestBuffer * kSampleRate)
                heard_.clear();
            heard_.insert(heard_.end(), samples.begin(), samples.end());
        }
    }

    std::mutex mutex_;
    std::vector<int16_t> heard_;
    bool deaf_ = false;
    bool started_ = false;
    Seconds next_;
    std::jthread thread_;
};

}  // namespace

std::unique_ptr<Microphone> Microphone::open(Seconds now, Seconds cameraOpened) {
    QString name = device::deviceFile().text(kSection, kKey);
    if (const QString path = device::deviceFile().filePath(kSection, kKey); QFileInfo(path).isFile()) {
        if (const Asset asset(path); asset.audioTrack())
            return std::make_unique<RecordedMicrophone>(Composition(asset), now, now - cameraOpened);
        reportBadValue();
        name.clear();
    }
    if (!codec::soundDrivers().empty())
        return std::make_unique<SystemMicrophone>(name, now);
    if (!name.isEmpty())
        reportBadValue();
    return std::make_unique<RecordedMicrophone>(Composition(), now);
}

}  // namespace av::camera
