#pragma once

#include "platform/av/Player.h"

namespace av {

/// Plays the sound of one file. Main thread only.
class AudioPlayer {
public:
    /// Null when the file has no sound.
    static std::unique_ptr<AudioPlayer> open(const QString& path);

    explicit AudioPlayer(const Asset& asset);

    /// From where it was paused; from the start after stop() or the end.
    void play() { player_->play(); }
    void pause() { player_->pause(); }
    void stop();
    bool isPlaying() const { return player_->rate().get() > 0; }
    Seconds currentTime() const { return player_->currentTime(); }

    /// The callback hears that the sound has played to its end. It may destroy the audio player.
    void onFinish(base::Owner owner, std::function<void()> callback);

private:
    std::shared_ptr<Player> player_ = std::make_shared<Player>();
};

}  // namespace av
