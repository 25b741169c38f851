#include "platform/av/AudioPlayer.h"

namespace av {

std::unique_ptr<AudioPlayer> AudioPlayer::open(const QString& path) {
    const Asset asset(path);
    return asset.audioTrack() ? std::make_unique<AudioPlayer>(asset) : nullptr;
}

AudioPlayer::AudioPlayer(const Asset& asset) {
    Composition sound;
    sound.insert(MediaType::Audio, asset, {0, asset.duration()}, 0);
    player_->setItem(std::move(sound));
    player_->didPlayToEnd().connect(player_, [player = player_.get()] { player->seek(0); });
}

void AudioPlayer::stop() {
    player_->pause();
    player_->seek(0);
}

void AudioPlayer::onFinish(base::Owner owner, std::function<void()> callback) {
    player_->didPlayToEnd().connect(std::move(owner), std::move(callback));
}

}  // namespace av
