#pragma once

#include "screens/camera/RVOrientationView.h"
#include "screens/camera/actions/RVAction.h"

#include <QVariantMap>

namespace ui {
class ImageView;
}  // namespace ui

/// Flies one picture across the screen while it grows or shrinks. It takes no touches.
class RVFlyAnimationView : public RVOrientationView, public RVLayerAnimationTarget {
public:
    explicit RVFlyAnimationView(const QRectF& frame);

    /// Puts the picture at the start. It comes from the first there is of "AbsolutePath", "RelativePath" (in the
    /// bundle) and "Image", or else stays. "StartPoint" and "EndPoint" are texts like "{10, 20}", and "Scale" is its
    /// size at the end.
    void configWith(const QVariantMap& configuration) override;

    /// The view is shown for the time of the flight.
    void startAnimation(ui::Completion didStop) override;
    void stopAnimation() override;
    void controlAnimationDidStop(const RVAction&) override;

private:
    std::shared_ptr<ui::ImageView> imageView_;
    QPointF startPoint_;
    QPointF endPoint_;
    double scale_ = 0;
};
