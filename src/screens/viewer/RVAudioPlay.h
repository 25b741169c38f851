#pragma once

#include "platform/av/AudioPlayer.h"

/// Plays one sound file. It goes through its states even if the file cannot be opened.
class RVAudioPlay : public base::Object {
public:
    /// Null without a path.
    static std::shared_ptr<RVAudioPlay> initWidthPath(const QString& path);

    const base::Observable<bool>& bPlaying() const { return bPlaying_; }
    void audioPlay();
    void audioPause();
    void audioStop();
    /// Lets go of the sound when it has ended.
    void playAndRemove();

private:
    void run(void (av::AudioPlayer::*command)(), bool playing);

    std::unique_ptr<av::AudioPlayer> player_;
    base::Observable<bool> bPlaying_;
    bool autoRemove_ = false;
};
