#include "screens/camera/board/RVZoomBar.h"

#include "common/ViewTools.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/camera/board/Decor.h"

#include <numbers>

namespace {

constexpr double kFadeDuration = 0.5;
constexpr double kAutoHideDelay = 5;
constexpr QSizeF kSliderSize{316, 50};
constexpr QSizeF kPlateSize{388, 36};
constexpr QRectF kLabelFrame{-30, 15, 20, 20};
constexpr QRectF kTipFrame{310, 15, 20, 20};

}  // namespace

RVZoomBar::RVZoomBar(const QRectF& frame) : RVOrientationView(frame) {
    camera::addPlate(*this, camera::rectAround(bounds().center(), kPlateSize), kPlateSize.height() / 2);
    camera::addPicture(*this, "zoomBack.png", bounds().center());

    slider_ = add<ui::Slider>(camera::rectAround(bounds().center(), kSliderSize));
    slider_->setRange(minZoom(), maxZoom());
    slider_->setThumbImage(image::Image::named("zoomCap.png"));
    slider_->setTrackImages(image::Image::named("zoomBar.png"), image::Image::named("zoomBar.png"));
    slider_->setTransform(ui::rotation(std::numbers::pi));
    slider_->on(ui::Control::kTouchDown, this,
                [this] { delegate_.notify(&RVZoomBarDelegate::zoomBarValueWillChange, *this); });
    slider_->on(ui::Control::kValueChanged, this, [this] {
        stopAutoHide();
        delegate_.notify(&RVZoomBarDelegate::zoomBarValueChanged, *this, zoomValue());
    });
    slider_->on(ui::Control::kTouchEnd, this, [this] {
        startAutoHide();
        delegate_.notify(&RVZoomBarDelegate::zoomBarFinishAction);
    });

    const auto label = add<ui::Label>(kLabelFrame, "x2");
    label->setFont(ui::boldFont(14));
    label->setAlignment(Qt::AlignHCenter);
    zoomLabel_ = label;
    zoomTip_ = camera::addPicture(*this, "zoomBarTip.png", kTipFrame.center());
    startAutoHide();
}

double RVZoomBar::zoomValue() const {
    return slider_->value();
}

void RVZoomBar::setZoomValue(double value) {
    slider_->setValue(value);
}

void RVZoomBar::showZoomBar() {
    ui::animate(kFadeDuration, [this] { setAlpha(1); });
    startAutoHide();
}

void RVZoomBar::hideZoomBar() {
    ui::animate(kFadeDuration, [this] { setAlpha(0); });
    stopAutoHide();
}

void RVZoomBar::startAutoHide() {
    hideTimer_.start(kAutoHideDelay, [this] { hideZoomBar(); });
}

void RVZoomBar::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    RVOrientationView::updateOrientationFrom(from, to, animated);
    common::updateOrientation(*zoomLabel_, from, to, animated);
    common::updateOrientation(*zoomTip_, from, to, animated);
}

bool RVZoomBar::pointInside(QPointF point) const {
    return slider_->frame().contains(point);
}
