#pragma once

#include "platform/av/Composition.h"
#include "platform/base/Signal.h"
#include "platform/base/Timer.h"

#include <QImage>

#include <limits>
#include <map>
#include <thread>

namespace av {

namespace codec {
class PictureTrackReader;
}

/// Plays a composition by the application's clock, with sound where the machine has an output. Main thread only.
/// Hold it by std::shared_ptr if one of its callbacks may let go of it.
class Player : public base::Object {
public:
    enum class Status { Empty, ReadyToPlay, Failed };
    enum class TimeObserver {};

    static constexpr Seconds kAnyTolerance = std::numeric_limits<Seconds>::infinity();

    Player();
    ~Player() override;

    /// Pauses, and shows the first frame. Failed means that there is nothing to play, or no readable picture.
    void setItem(Composition item);
    Status status() const { return status_; }
    Seconds duration() const { return item_.duration(); }

    /// 0 while paused. At the end it falls to 0 by itself, with currentTime() exactly at duration().
    const base::Observable<double>& rate() const { return rate_; }
    /// There is no playing backwards, and sound only at the rate 1. Observers hear only of a change.
    void setRate(double rate);
    void play() { setRate(1); }
    void pause() { setRate(0); }

    Seconds currentTime() const;
    /// May land earlier by as much as the tolerance, where that is quicker. The rate stays.
    void seek(Seconds time, Seconds tolerance = 0);

    /// The callback gets the current time whenever that has entered another interval, be it by playing or by a seek,
    /// and always from the main loop.
    TimeObserver addTimeObserver(base::Owner owner, Seconds interval, std::function<void(Seconds)> callback);
    void removeTimeObserver(TimeObserver observer) { timeObservers_.erase(observer); }

    /// The frame on show, upright. Null without video.
    const base::Observable<QImage>& picture() const { return picture_; }

    /// Comes after the rate's fall to 0.
    base::Signal<>& didPlayToEnd() { return didPlayToEnd_; }

private:
    struct Periodic {
        Seconds interval = 0;
        std::function<void(Seconds)> callback;
        std::optional<double> lastInterval;
    };

    /// Goes on from a time at a rate.
    void run(Seconds from, double rate);
    void tick();
    void showPicture();
    void reportTime();

    Composition item_;
    Status status_ = Status::Empty;
    std::unique_ptr<codec::PictureTrackReader> pictures_;
    qint64 shownKey_ = 0;
    Seconds startTime_ = 0;
    Seconds startClock_ = 0;
    base::Observable<double> rate_;
    base::Observable<QImage> picture_;
    base::Signal<> didPlayToEnd_;
    std::map<TimeObserver, Periodic> timeObservers_;
    int observersAdded_ = 0;
    base::Timer timer_{this};
    std::jthread sound_;
};

}  // namespace av
