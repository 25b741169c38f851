#include "screens/camera/modes/tiltshift/AxisDragView.h"

#include "common/ImageTools.h"

#include <numbers>

namespace {

constexpr double kHandleDepth = 36;
/// How far the handle reaches into the band.
constexpr double kOverhang = 2;

}  // namespace

AxisDragView::AxisDragView(bool isUp)
    : isUp_(isUp),
      dragHandleImageView_(add<ui::ImageView>(rvImageNamed(isUp ? "axisUpHandle.png" : "axisDownHandle.png"),
                                              rvImageNamed(isUp ? "axisUpHandleOn.png" : "axisDownHandleOn.png"))) {
    setUserInteractionEnabled(false);
    setContents(rvImageNamed("axisMask.png"));
    dragHandleImageView_->setContentMode(ui::ContentMode::Center);
}

void AxisDragView::place(const QRectF& frame, bool turned) {
    setTransform(ui::rotation(turned ? std::numbers::pi / 2 : 0));
    setFrame(frame);
    const double top = isUp_ ? height() + kOverhang - kHandleDepth : -kOverhang;
    dragHandleImageView_->setFrame({0, top, width(), kHandleDepth});
}
