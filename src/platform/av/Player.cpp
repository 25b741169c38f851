#include "platform/av/Player.h"

#include "platform/av/codec/CompositionReader.h"
#include "platform/av/codec/SoundSystem.h"
#include "platform/base/Clock.h"
#include "platform/device/Hardware.h"

namespace av {
namespace {

/// Twice the usual frame rate, so that no frame falls between two ticks.
constexpr Seconds kTickInterval = 0.5 / kFrameRate;
/// Short, since pausing waits for one such piece.
constexpr int kSoundPiece = kSampleRate / 50;

void playSound(const std::stop_token& stop, const Composition& item, Seconds from) {
    codec::Speaker speaker;
    codec::SoundTrackReader reader(item, from);
    while (!stop.stop_requested()) {
        std::vector<int16_t> samples = reader.read(kSoundPiece);
        const double gain = std::sqrt(device::volume());
        for (int16_t& sample : samples)
            sample = static_cast<int16_t>(sample * gain);
        // Closing the speaker drops what it still holds, so silence follows the end until the player stops.
        if (samples.empty())
            samples.resize(kSoundPiece);
        if (!speaker.play(samples))
            return;
    }
}

}  // namespace

Player::Player() = default;
Player::~Player() = default;

void Player::setItem(Composition item) {
    pause();
    item_ = std::move(item);
    pictures_ = std::make_unique<codec::PictureTrackReader>(item_);
    run(0, 0);
    const bool unreadable = item_.videoTrack() && picture_.get().isNull();
    status_ = duration() > 0 && !unreadable ? Status::ReadyToPlay : Status::Failed;
}

void Player::setRate(double rate) {
    rate = std::max(rate, 0.0);
    if (rate != rate_.get())
        run(currentTime(), rate);
}

Seconds Player::currentTime() const {
    return std::min(startTime_ + (base::now() - startClock_) * rate_.get(), duration());
}

void Player::seek(Seconds time, Seconds tolerance) {
    if (!pictures_ || std::isnan(time))
        return;
    run(pictures_->convenientTime(std::clamp(time, 0.0, duration()), tolerance), rate_.get());
}

void Player::run(Seconds from, double rate) {
    sound_ = {};
    startTime_ = from;
    startClock_ = base::now();
    if (rate == 1 && !item_.segments(MediaType::Audio).empty() && !codec::soundDrivers().empty())
        sound_ = std::jthread(playSound, item_, from);

    if (rate > 0)
        timer_.startRepeating(kTickInterval, [this] { tick(); });
    else
        timer_.start(0, [this] { reportTime(); });

    const auto alive = retained(this);
    if (rate != rate_.get())
        rate_.set(rate);
    showPicture();
}

void Player::tick() {
    showPicture();
    reportTime();
    if (rate_.get() > 0 && currentTime() >= duration()) {
        pause();
        didPlayToEnd_();
    }
}

void Player::showPicture() {
    const QImage stored = pictures_ ? pictures_->pictureAt(currentTime()) : QImage();
    if (std::exchange(shownKey_, stored.cacheKey()) != stored.cacheKey())
        picture_.set(stored.transformed(QTransform().rotate(pictures_->rotation())));
}

Player::TimeObserver Player::addTimeObserver(base::Owner owner, Seconds interval,
                                             std::function<void(Seconds)> callback) {
    const TimeObserver observer{++observersAdded_};
    timeObservers_[observer] = {std::max(interval, kTickInterval / 2),
                                base::tied(std::move(owner), std::move(callback))};
    return observer;
}

void Player::reportTime() {
    // By key, because a callback may add and remove observers.
    for (auto next = timeObservers_.begin(); next != timeObservers_.end();) {
        const TimeObserver observer = next->first;
        Periodic& periodic = next->second;
        const Seconds time = currentTime();
        if (const double interval = std::floor(time / periodic.interval); interval != periodic.lastInterval) {
            periodic.lastInterval = interval;
            std::function(periodic.callback)(time);
        }
        next = timeObservers_.upper_bound(observer);
    }
}

}  // namespace av
