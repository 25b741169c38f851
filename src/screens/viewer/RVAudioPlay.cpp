#include "screens/viewer/RVAudioPlay.h"

std::shared_ptr<RVAudioPlay> RVAudioPlay::initWidthPath(const QString& path) {
    if (path.isEmpty())
        return nullptr;
    auto audio = std::make_shared<RVAudioPlay>();
    audio->player_ = av::AudioPlayer::open(path);
    if (audio->player_) {
        audio->player_->onFinish(audio, [self = audio.get()] {
            self->bPlaying_.set(false);
            if (self->autoRemove_)
                self->player_ = nullptr;
        });
    }
    return audio;
}

void RVAudioPlay::run(void (av::AudioPlayer::*command)(), bool playing) {
    if (player_)
        std::invoke(command, player_);
    bPlaying_.set(playing);
}

void RVAudioPlay::audioPlay() {
    run(&av::AudioPlayer::play, true);
}

void RVAudioPlay::audioPause() {
    run(&av::AudioPlayer::pause, false);
}

void RVAudioPlay::audioStop() {
    run(&av::AudioPlayer::stop, false);
}

void RVAudioPlay::playAndRemove() {
    autoRemove_ = true;
    audioPlay();
}
