#include "screens/viewer/RVVideoSlider.h"

#include "common/ImageTools.h"
#include "common/StringTools.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"

namespace {

constexpr QSizeF kLabelSize{70, 20};
/// Half the thumb's picture, so that its middle reaches both ends of the strip.
constexpr double kOverhang = 16;
constexpr double kTrackCap = 35;

}  // namespace

RVVideoSlider::RVVideoSlider(const QRectF& frame) : View(frame) {
    add<ui::ImageView>(QRectF(0, 0, width(), 32), rvImageNamed("ProgressBarBG.png").stretchable(20, 0))
        ->setAutoresizing(ui::kFlexibleWidth);
    scrubber_ = add<ui::Slider>(QRectF(-kOverhang, 16, width() + 2 * kOverhang, 14));
    scrubber_->setAutoresizing(ui::kFlexibleWidth);
    scrubber_->setUserInteractionEnabled(false);
    scrubber_->setThumbImage(rvImageNamed("ProgressBarThumb.png"));
    scrubber_->setTrackImages(rvImageNamed("ProgressBarWhite.png").stretchable(kTrackCap, 0),
                              rvImageNamed("ProgressBarGray.png").stretchable(kTrackCap, 0));
    totalTime_ = addTimeLabel(width() - kLabelSize.width() / 2);
    totalTime_->setAutoresizing(ui::kFlexibleLeftMargin);
    curTime_ = addTimeLabel(kLabelSize.width() / 2);
}

std::shared_ptr<ui::Label> RVVideoSlider::addTimeLabel(double centerX) {
    auto label = add<ui::Label>(QRectF({}, kLabelSize), common::durationText(0));
    label->setCenter({centerX, 8});
    label->setFont(ui::font(12));
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

void RVVideoSlider::setDuration(double seconds) {
    if (std::exchange(duration_, seconds) == seconds)
        return;
    scrubber_->setValue(0);
    scrubber_->setRange(0, seconds);
    curTime_->setText(common::durationText(0));
    totalTime_->setText(common::durationText(seconds));
}

void RVVideoSlider::setValue(double seconds) {
    if (duration_ == 0 || seconds < 0 || seconds > duration_)
        return;
    scrubber_->setValue(seconds);
    curTime_->setText(common::durationText(seconds));
}

void RVVideoSlider::follow(const ui::Touches& touches, bool held) {
    setValue(touches.front()->location(this).x() / width() * duration_);
    delegate_.notify(&RVVideoSliderDelegate::videoSliderValueDidChanged, *this, held);
}
