#include "screens/camera/modes/tiltshift/RVCaptureTiltShiftModeControlView.h"

#include "common/ImageTools.h"
#include "platform/ui/Window.h"
#include "screens/camera/modes/Placement.h"
#include "screens/camera/modes/tiltshift/AxisDragView.h"

namespace {

using camera::TiltShiftShape;

constexpr double kOutlineAlpha = 0.7;
constexpr double kShadeAlpha = 0.6;
constexpr double kFadeDuration = 1;
constexpr double kTapReach = 15;

bool isTap(QPointF travel) {
    return std::abs(travel.x()) < kTapReach && std::abs(travel.y()) < kTapReach;
}

}  // namespace

RVCaptureTiltShiftModeControlView::RVCaptureTiltShiftModeControlView()
    : topIV_(add<AxisDragView>(true)), bottomIV_(add<AxisDragView>(false)), maskImageView_(add<ui::ImageView>()),
      maskAlphaView_(add<ui::ImageView>()) {
    setFrame(camera::kPreviewArea);
    setClipsToBounds(true);
    setMultipleTouchEnabled(true);
    bringSubviewToFront(zoomBar());
    maskImageView_->setAlpha(0);
    maskAlphaView_->setAlpha(kShadeAlpha);
    placeRegions();
}

void RVCaptureTiltShiftModeControlView::setTiltShiftMode(TiltShiftShape shape) {
    shape_ = shape;
    const bool isClassic = shape == TiltShiftShape::LyingBand || shape == TiltShiftShape::StandingBand;
    topIV_->setHidden(!isClassic);
    bottomIV_->setHidden(!isClassic);
    maskImageView_->setHidden(isClassic);
    maskAlphaView_->setHidden(isClassic);
    if (isClassic) {
        freeShape_.reset();
        resetBand();
        return;
    }

    const bool isCircle = freeShape_.emplace(shape).isCircle();
    maskImageView_->setImage(rvImageNamed(isCircle ? "tiltCircle.png" : "tiltRect.png"));
    maskAlphaView_->setImage(rvImageNamed(isCircle ? "tiltCirclealpha.png" : "tiltRectalpha.png"));
    placeMasks();
    // The outline introduces the shape.
    maskImageView_->setAlpha(kOutlineAlpha);
    maskAlphaView_->setAlpha(0);
    fadeMasks(false);
    report();
}

void RVCaptureTiltShiftModeControlView::resetBand() {
    const bool liesInOverlay = device::isLandscape(currentOrientation()) == (shape_ == TiltShiftShape::LyingBand);
    band_ = camera::ClassicBand(liesInOverlay ? Qt::Horizontal : Qt::Vertical);
    placeRegions();
    report();
}

void RVCaptureTiltShiftModeControlView::placeRegions() {
    topIV_->place(band_.upperRegion(), band_.isVertical());
    bottomIV_->place(band_.lowerRegion(), band_.isVertical());
}

void RVCaptureTiltShiftModeControlView::placeMasks() {
    for (const auto& mask : {maskImageView_, maskAlphaView_}) {
        mask->setBounds({{}, freeShape_->maskSize()});
        mask->setCenter(freeShape_->center());
        mask->setTransform(ui::rotation(freeShape_->rotation()));
    }
}

void RVCaptureTiltShiftModeControlView::highlightRegionsUnder(const ui::Touches& fingers) {
    for (const auto& region : {topIV_, bottomIV_}) {
        region->setIsHighlighted(std::ranges::any_of(
            fingers, [&](const auto& finger) { return region->frame().contains(finger->location(this)); }));
    }
}

void RVCaptureTiltShiftModeControlView::fadeMasks(bool touched) {
    ui::animate(kFadeDuration, [&] {
        maskImageView_->setAlpha(touched ? kOutlineAlpha : 0);
        maskAlphaView_->setAlpha(touched ? 0 : kShadeAlpha);
    });
}

void RVCaptureTiltShiftModeControlView::report() const {
    operationDelegate_.notify(&RVTiltShiftOpDelegate::zoneChanged, shape_,
                              freeShape_ ? freeShape_->zone() : band_.zone());
}

ui::Touches RVCaptureTiltShiftModeControlView::fingers() const {
    return window() ? window()->touches().activeTouches() : ui::Touches();
}

QLineF RVCaptureTiltShiftModeControlView::lineBetween(const ui::Touches& twoFingers) const {
    return {twoFingers[0]->location(this), twoFingers[1]->location(this)};
}

void RVCaptureTiltShiftModeControlView::hideComponents() {
    RVCaptureModeControlView::hideComponents();
    hideComponent(topIV_);
    hideComponent(bottomIV_);
}

void RVCaptureTiltShiftModeControlView::updateOrientationFrom(device::Orientation from, device::Orientation to,
                                                              bool animated) {
    RVCaptureModeControlView::updateOrientationFrom(from, to, animated);
    if (!freeShape_)
        resetBand();
}

void RVCaptureTiltShiftModeControlView::touchesBegan(const ui::Touches& touches) {
    RVCaptureModeControlView::touchesBegan(touches);
    if (touchToHideSelectView())
        return;
    const ui::Touches all = fingers();
    if (!freeShape_) {
        highlightRegionsUnder(all);
        return;
    }
    fadeMasks(true);
    if (all.size() == 1) {
        originalCenter_ = all.front()->location(this);
    } else if (all.size() == 2) {
        originalCenter_ = lineBetween(all).center();
        freeShape_->beginPinch(lineBetween(all));
    }
}

void RVCaptureTiltShiftModeControlView::touchesMoved(const ui::Touches& touches) {
    if (touchToHideSelectView())
        return;
    const ui::Touches all = fingers();
    if (!freeShape_) {
        for (const auto& touch : touches)
            band_.drag(touch->previousLocation(this), touch->location(this));
        placeRegions();
        highlightRegionsUnder(all);
        return;
    }
    if (all.size() == 1)
        freeShape_->moveBy(all.front()->location(this) - all.front()->previousLocation(this));
    else if (all.size() == 2)
        freeShape_->pinch(lineBetween(all));
    placeMasks();
}

void RVCaptureTiltShiftModeControlView::touchesEnded(const ui::Touches& touches) {
    const bool onlyClosedAPanel = touchToHideSelectView();
    RVCaptureModeControlView::touchesEnded(touches);
    if (onlyClosedAPanel)
        return;
    freeShape_ ? fadeMasks(false) : highlightRegionsUnder({});

    const bool wasTap = freeShape_ && touches.size() == 1 && isTap(touches.front()->location(this) - originalCenter_);
    if (touches.size() == fingers().size() && !wasTap) {
        report();
        operationDelegate_.notify(&RVTiltShiftOpDelegate::zoneChangeFinished);
    }
}

void RVCaptureTiltShiftModeControlView::touchesCancelled(const ui::Touches& touches) {
    RVCaptureModeControlView::touchesCancelled(touches);
    highlightRegionsUnder({});
}
