#include "screens/camera/modes/faces/RVCaptureFaceTimerModeControlView.h"

#include "common/ImageTools.h"
#include "common/ViewTools.h"
#include "platform/base/Text.h"
#include "screens/camera/board/Decor.h"
#include "screens/camera/modes/faces/FaceMarks.h"

namespace {

constexpr QSizeF kFigureSize{82, 82};
constexpr int kFirstFigure = 3;
constexpr ui::Timing kStep{.duration = 0.3, .delay = 0.2};
constexpr double kComingScale = 0.5;
constexpr double kGoingScale = 2;

}  // namespace

RVCaptureFaceTimerModeControlView::RVCaptureFaceTimerModeControlView()
    : backgroundIV_(camera::addPicture(*this, "Selfdetect.png", bounds().center())),
      countDownBgView_(add<ui::PassThroughView>(camera::rectAround(bounds().center(), kFigureSize))),
      marks_(add<camera::FaceMarks>(/*showsSmiles=*/false)) {
    backgroundIV_->setHighlightedImage(rvImageNamed("Selftake.png"));
    sendSubviewToBack(*backgroundIV_);
}

void RVCaptureFaceTimerModeControlView::startCountDownAnimation(std::function<void()> didFinish) {
    backgroundIV_->setHighlighted(true);
    step(kFirstFigure, std::move(didFinish));
}

void RVCaptureFaceTimerModeControlView::step(int figure, std::function<void()> didFinish) {
    ui::animate(kStep, [this] {
        for (const auto& going : countDownBgView_->subviews()) {
            going->setTransform(ui::scaling(kGoingScale));
            going->setAlpha(0);
        }
    });
    if (figure > 0) {
        const auto coming = camera::addPicture(*countDownBgView_, base::format("countDown%d.png", figure),
                                               countDownBgView_->bounds().center());
        coming->setTransform(ui::scaling(kComingScale));
        coming->setAlpha(0);
        ui::animate(kStep, [&] {
            coming->setTransform({});
            coming->setAlpha(1);
        });
    }
    stepTimer_.start(kStep.delay + kStep.duration, [this, figure, didFinish = std::move(didFinish)] {
        figure > 0 ? step(figure - 1, didFinish) : didFinish();
    });
}

void RVCaptureFaceTimerModeControlView::stopAnimation() {
    stepTimer_.stop();
    countDownBgView_->removeAllSubviews();
    backgroundIV_->setHighlighted(false);
    marks_->clearFaceRects();
}

void RVCaptureFaceTimerModeControlView::updateOrientationFrom(device::Orientation from, device::Orientation to,
                                                              bool animated) {
    RVCaptureModeControlView::updateOrientationFrom(from, to, animated);
    common::updateOrientation(*countDownBgView_, from, to, animated);
}
