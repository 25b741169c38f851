#include "screens/camera/modes/panorama/RVPMKProgressView.h"

#include "common/ImageTools.h"
#include "screens/camera/board/Decor.h"

namespace {

constexpr int kSlots = 8;
constexpr double kSlotSide = 60;
constexpr double kBackgroundCap = 20;
constexpr double kCornerRadius = 13;
constexpr double kThumbDelay = 0.4;
constexpr ui::Timing kTipTiming{.duration = 5, .repeatCount = ui::kForever};

/// Where the marker or the tip stands after that many thumbnails.
constexpr QPointF markerCenter(int thumbCount) {
    constexpr double kLead = 50;
    return {kSlotSide * thumbCount + kLead, kSlotSide / 2};
}

}  // namespace

RVPMKProgressView::RVPMKProgressView() : View({0, 0, kSlots * kSlotSide, kSlotSide}) {
    setUserInteractionEnabled(false);
    add<ui::ImageView>(bounds().adjusted(-1, -1, 1, 1),
                       rvImageNamed("pmkProgressBG.png").stretchable(kBackgroundCap, kBackgroundCap));
    const auto board = add<ui::View>(bounds());
    board->setClipsToBounds(true);
    board->setCornerRadius(kCornerRadius);
    progressThumb_ = camera::addPicture(*board, "pmkProgressThumb.png", markerCenter(0));
    tipThumb_ = camera::addPicture(*board, "pmkTipAnim.png", markerCenter(0));
    thumbs_ = board->add<ui::View>(bounds());
}

void RVPMKProgressView::addThumb(const image::Image& thumbnail) {
    const QPointF slot((thumbCount() + 0.5) * kSlotSide, kSlotSide / 2);
    const auto thumb = thumbs_->add<ui::ImageView>(QRectF(slot, QSizeF(0, 0)), thumbnail);
    // As a delayed animation, the marker's move would be replaced by the next before it began.
    base::performAfter(this, kThumbDelay, [this, thumb, count = thumbCount()] {
        ui::animate(ui::Timing(), [&] {
            thumb->setBounds({0, 0, kSlotSide, kSlotSide});
            progressThumb_->setCenter(markerCenter(count));
        });
    });
}

void RVPMKProgressView::startTipAnim() {
    base::cancelPerforms(this);
    thumbs_->removeAllSubviews();
    progressThumb_->removeAllAnimations();
    progressThumb_->setCenter(markerCenter(0));
    resetTip(true);
    ui::animate(kTipTiming, [this] { tipThumb_->setCenter(markerCenter(kSlots - 1)); });
}

void RVPMKProgressView::startThumbAnim() {
    resetTip(false);
}

void RVPMKProgressView::resetTip(bool shown) {
    tipThumb_->removeAllAnimations();
    tipThumb_->setCenter(markerCenter(0));
    tipThumb_->setHidden(!shown);
    progressThumb_->setHidden(shown);
}

void RVPMKProgressView::updateTipImage(bool portrait) {
    tipThumb_->setImage(rvImageNamed(portrait ? "pmkTipAnimV.png" : "pmkTipAnim.png"));
    tipThumb_->setBounds({{}, tipThumb_->image().size()});
}
