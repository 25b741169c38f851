#pragma once

#include "platform/ui/ImageView.h"

/// The strip of a panorama. Before a sweep a tip slides along it to show the way; during one it fills from the left
/// with a thumbnail of each frame that is kept. It takes no touches.
class RVPMKProgressView : public ui::View {
public:
    RVPMKProgressView();

    int thumbCount() const { return static_cast<int>(thumbs_->subviews().size()); }
    /// The null picture leaves a gap.
    void addThumb(const image::Image& thumbnail);

    /// Also empties the strip.
    void startTipAnim();
    /// Puts the marker of the next frame in the tip's place.
    void startThumbAnim();
    void updateTipImage(bool portrait);

private:
    void resetTip(bool shown);

    std::shared_ptr<ui::ImageView> progressThumb_;
    std::shared_ptr<ui::ImageView> tipThumb_;
    std::shared_ptr<ui::View> thumbs_;
};
