#include "screens/camera/modes/countdown/RVCaptureTimeLapseModeControlView.h"

#include "common/ViewTools.h"
#include "platform/image/Canvas.h"
#include "platform/image/Palette.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gestures.h"
#include "screens/camera/board/Decor.h"
#include "screens/camera/modes/Placement.h"

#include <QPainterPath>

namespace {

constexpr std::array FT_WAIT_TIME{3, 5, 10, 15, 20};

constexpr QRectF kFigureBounds{0, 0, 75, 75};
constexpr QRectF kSwollenBounds{0, 0, 150, 150};
constexpr double kFontSize = 38;
/// Enough for the swollen figure on a dense screen.
constexpr double kFigureDensity = 4;
constexpr double kOutlineWidth = 2.5;
constexpr double kArrowInset = 10;
constexpr double kTickDuration = 1;

/// White with a dark outline, which reads over any scene.
image::Image getNumImage(int number) {
    QPainterPath figure;
    figure.addText({}, ui::boldFont(kFontSize), QString::number(number));
    figure.translate(kFigureBounds.center() - figure.boundingRect().center());

    image::Canvas canvas(kFigureBounds.size(), kFigureDensity);
    canvas.painter().strokePath(figure, QPen(palette::kScrim, kOutlineWidth));
    canvas.painter().fillPath(figure, palette::kText);
    return canvas.finish();
}

}  // namespace

RVCaptureTimeLapseModeControlView::RVCaptureTimeLapseModeControlView()
    : leftTimeBg_(camera::addPicture(*this, "ftBtnBg.png", camera::aboveLowestEdge(bounds(), currentOrientation()))),
      leftTimeIV_(add<ui::ImageView>(kFigureBounds)) {
    const QSizeF chooser = leftTimeBg_->size();
    camera::addPicture(*leftTimeBg_, "ftLeftArrow.png", {kArrowInset, chooser.height() / 2});
    camera::addPicture(*leftTimeBg_, "ftRightArrow.png", {chooser.width() - kArrowInset, chooser.height() / 2});
    // A tap that just misses the figure must not move the focus.
    leftTimeBg_->setUserInteractionEnabled(true);

    leftTimeIV_->setCenter(leftTimeBg_->center());
    leftTimeIV_->setUserInteractionEnabled(true);
    leftTimeIV_->addGesture<ui::TapGesture>(this, [this](auto&) { tapAction(); });
    showFigure(delay());
}

int RVCaptureTimeLapseModeControlView::delay() const {
    return FT_WAIT_TIME[curType_];
}

void RVCaptureTimeLapseModeControlView::tapAction() {
    curType_ = (curType_ + 1) % FT_WAIT_TIME.size();
    showFigure(delay());
}

void RVCaptureTimeLapseModeControlView::showFigure(int number) {
    leftTimeIV_->removeAllAnimations();
    leftTimeIV_->setBounds(kFigureBounds);
    leftTimeIV_->setAlpha(1);
    leftTimeIV_->setImage(getNumImage(number));
}

void RVCaptureTimeLapseModeControlView::showCountDownAnim(int secondsLeft) {
    leftTimeBg_->setHidden(true);
    showFigure(secondsLeft);
    ui::animate(kTickDuration, [this] {
        leftTimeIV_->setBounds(kSwollenBounds);
        leftTimeIV_->setAlpha(0);
    });
}

void RVCaptureTimeLapseModeControlView::stopAnimation() {
    if (!leftTimeBg_->isHidden())
        return;
    leftTimeBg_->setHidden(false);
    showFigure(delay());
}

void RVCaptureTimeLapseModeControlView::hideComponents() {
    RVCaptureModeControlView::hideComponents();
    hideComponent(leftTimeBg_);
    hideComponent(leftTimeIV_);
}

void RVCaptureTimeLapseModeControlView::updateOrientationFrom(device::Orientation from, device::Orientation to,
                                                              bool animated) {
    RVCaptureModeControlView::updateOrientationFrom(from, to, animated);
    for (const auto& view : {leftTimeBg_, leftTimeIV_}) {
        view->setCenter(camera::aboveLowestEdge(bounds(), to));
        common::updateOrientation(*view, from, to, animated);
    }
}
