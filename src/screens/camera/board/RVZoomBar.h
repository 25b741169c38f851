#pragma once

#include "platform/base/Timer.h"
#include "screens/camera/RVOrientationView.h"

namespace ui {
class Slider;
}  // namespace ui

class RVZoomBar;

class RVZoomBarDelegate {
public:
    /// A finger has landed on the slider.
    virtual void zoomBarValueWillChange(RVZoomBar& bar) = 0;
    virtual void zoomBarValueChanged(RVZoomBar& bar, double value) = 0;
    /// The finger has gone, wherever and however.
    virtual void zoomBarFinishAction() = 0;

protected:
    ~RVZoomBarDelegate() = default;
};

/// The zoom slider, which grows from right to left. It fades out by itself when it has not been used for a while.
class RVZoomBar : public RVOrientationView {
public:
    explicit RVZoomBar(const QRectF& frame);

    void setDelegate(Weak<RVZoomBarDelegate> delegate) { delegate_ = std::move(delegate); }

    static constexpr double minZoom() { return 1; }
    static constexpr double maxZoom() { return 2; }
    double zoomValue() const;
    /// Clamps the value, and does not tell the delegate.
    void setZoomValue(double value);

    /// These fade the bar; whether it is hidden is its owner's business.
    void showZoomBar();
    void hideZoomBar();
    void startAutoHide();
    void stopAutoHide() { hideTimer_.stop(); }

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;
    /// The thumb reaches beyond the bar at both ends.
    bool pointInside(QPointF point) const override;

private:
    Weak<RVZoomBarDelegate> delegate_;
    std::shared_ptr<ui::Slider> slider_;
    std::shared_ptr<ui::View> zoomLabel_;
    std::shared_ptr<ui::View> zoomTip_;
    base::Timer hideTimer_{this};
};
