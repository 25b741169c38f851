#pragma once

#include "screens/camera/framework/RVCaptureModeControlView.h"
#include "screens/camera/modes/tiltshift/ClassicBand.h"
#include "screens/camera/modes/tiltshift/FreeShape.h"

#include <optional>

class AxisDragView;

namespace ui {
class ImageView;
}

class RVTiltShiftOpDelegate {
public:
    /// The zone has been laid out afresh, or the user has let go of it.
    virtual void zoneChanged(camera::TiltShiftShape shape, const camera::SharpZone& zone) = 0;
    /// Follows in the second case.
    virtual void zoneChangeFinished() = 0;

protected:
    ~RVTiltShiftOpDelegate() = default;
};

/// Shades the preview around the zone that will be sharp, and lets the user place that zone. It covers the whole
/// preview.
class RVCaptureTiltShiftModeControlView : public RVCaptureModeControlView {
public:
    RVCaptureTiltShiftModeControlView();

    void setOperationDelegate(Weak<RVTiltShiftOpDelegate> delegate) { operationDelegate_ = std::move(delegate); }
    /// Shows the shape in its usual place, and reports that.
    void setTiltShiftMode(camera::TiltShiftShape shape);

    void hideComponents() override;
    /// A classic band starts afresh, so that it lies or stands as the device is held.
    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;
    void touchesBegan(const ui::Touches& touches) override;
    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;
    void touchesCancelled(const ui::Touches& touches) override;

private:
    void resetBand();
    void placeRegions();
    void placeMasks();
    void highlightRegionsUnder(const ui::Touches& fingers);
    /// The outline while it is touched, the shade at rest.
    void fadeMasks(bool touched);
    void report() const;
    /// All that are on the screen, with those that are just lifting.
    ui::Touches fingers() const;
    QLineF lineBetween(const ui::Touches& twoFingers) const;

    std::shared_ptr<AxisDragView> topIV_;
    std::shared_ptr<AxisDragView> bottomIV_;
    std::shared_ptr<ui::ImageView> maskImageView_;
    std::shared_ptr<ui::ImageView> maskAlphaView_;
    Weak<RVTiltShiftOpDelegate> operationDelegate_;

    camera::TiltShiftShape shape_ = camera::TiltShiftShape::LyingBand;
    camera::ClassicBand band_{Qt::Horizontal};
    /// While there is one, it is shown instead of the band.
    std::optional<camera::FreeShape> freeShape_;
    /// Where the present touches began.
    QPointF originalCenter_;
};
