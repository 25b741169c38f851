#include "platform/av/PlayerView.h"

namespace av {

PlayerView::PlayerView(const QRectF& frame) : View(frame) {
    setClipsToBounds(true);
    setVideoGravity(Gravity::AspectFit);
}

void PlayerView::setPlayer(std::shared_ptr<Player> player) {
    if (player_)
        player_->picture().stopObserving(this);
    player_ = std::move(player);
    if (player_)
        player_->picture().observe(this, [this](const QImage& picture) { setContents(picture); });
    setContents(player_ ? player_->picture().get() : QImage());
}

void PlayerView::setVideoGravity(Gravity gravity) {
    setContentMode(gravity == Gravity::AspectFill ? ui::ContentMode::AspectFill : ui::ContentMode::AspectFit);
}

}  // namespace av
