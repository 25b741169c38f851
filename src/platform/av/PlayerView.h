#pragma once

#include "platform/av/Player.h"
#include "platform/ui/View.h"

namespace av {

/// Shows a player's picture. That is upright already, so the track's preferred transform is not for this view.
class PlayerView : public ui::View {
public:
    enum class Gravity { AspectFit, AspectFill };

    /// It starts without a player, clear, and fitting.
    explicit PlayerView(const QRectF& frame = {});

    const std::shared_ptr<Player>& player() const { return player_; }
    /// Null lets go of the player and of its picture.
    void setPlayer(std::shared_ptr<Player> player);

    void setVideoGravity(Gravity gravity);

private:
    std::shared_ptr<Player> player_;
};

}  // namespace av
