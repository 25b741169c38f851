#include "screens/camera/modes/panorama/RVCapturePMKModeControlView.h"

#include "common/ViewTools.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Palette.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "screens/camera/modes/Placement.h"
#include "screens/camera/modes/panorama/RVPMKProgressView.h"

namespace {

using device::Orientation;

constexpr double kPortraitStripRise = 230;
constexpr double kLabelMargin = 40;
constexpr QSizeF kLabelPadding{40, 14};
constexpr double kMoveDuration = 0.5;

QPointF labelCenter(const QRectF& area, Orientation held) {
    if (!device::isLandscape(held))
        return {kLabelMargin, area.center().y()};
    return {area.center().x(), held == Orientation::LandscapeLeft ? kLabelMargin : area.height() - kLabelMargin};
}

}  // namespace

RVCapturePMKModeControlView::RVCapturePMKModeControlView()
    : thumbProgressView_(add<RVPMKProgressView>()),
      takingLabel_(add<ui::Label>(QRectF(), localized("Taking panorama photo…"))) {
    takingLabel_->setFont(ui::font(24));
    takingLabel_->setAlignment(Qt::AlignHCenter);
    takingLabel_->setTextColor(palette::kAccent);
    takingLabel_->setBackgroundColor(palette::kScrim);
    takingLabel_->setBounds({{}, ui::textSize(takingLabel_->text(), takingLabel_->font()) + kLabelPadding});
    takingLabel_->setCornerRadius(takingLabel_->height() / 2);

    place(currentOrientation());
    updateUI();
    base::notifications().addObserver(this, ui::kDidBecomeActive, [this] { updateUI(); });
}

void RVCapturePMKModeControlView::setCurState(State state) {
    if (std::exchange(state_, state) != state)
        updateUI();
}

void RVCapturePMKModeControlView::updateUI() {
    thumbProgressView_->setHidden(state_ == State::Stitching);
    takingLabel_->setHidden(state_ != State::Sweeping);
    state_ == State::Ready ? thumbProgressView_->startTipAnim() : thumbProgressView_->startThumbAnim();
}

void RVCapturePMKModeControlView::addThumb(const image::Image& thumbnail) {
    thumbProgressView_->addThumb(thumbnail);
}

void RVCapturePMKModeControlView::hideComponents() {
    RVCaptureModeControlView::hideComponents();
    hideComponent(thumbProgressView_);
    hideComponent(takingLabel_);
}

void RVCapturePMKModeControlView::place(Orientation held) {
    const double rise = held == Orientation::Portrait ? kPortraitStripRise : camera::kGaugeRise;
    thumbProgressView_->setCenter(camera::aboveLowestEdge(bounds(), held, rise));
    takingLabel_->setCenter(labelCenter(bounds(), held));
}

void RVCapturePMKModeControlView::updateOrientationFrom(Orientation from, Orientation to, bool animated) {
    RVCaptureModeControlView::updateOrientationFrom(from, to, animated);
    ui::animateIf(animated, kMoveDuration, [&] { place(to); });
    thumbProgressView_->updateTipImage(!device::isLandscape(to));
    common::updateOrientation(*thumbProgressView_, from, to, animated);
    common::updateOrientation(*takingLabel_, from, to, animated);
}
