#pragma once

#include "screens/collage/RVCollageCell.h"

/// A snapshot with a white frame, which is moved with one finger and sized and turned with two.
class RVFreePuzzleCell : public RVCollageCell {
public:
    explicit RVFreePuzzleCell(Weak<RVCollageCellDelegate> delegate);

    /// Lies down where the state says, or records where it lies.
    void applyConfig(const RVCollageCellConfig& config);
    void storePlace(RVCollageCellConfig& config) const;
    void applyTransform(const RVCollageCellConfig& config) override;

    /// The width of the white frame, as a fraction of the shorter side.
    void setFrameWidth(double fraction);
    void setCellRadius(double radius) override;

    /// Enlarges and reduces in turn.
    void updateForDoubleTap();
    void setDoubleTapToZoomIn(bool zoomIn) { doubleTapToZoomIn_ = zoomIn; }

private:
    void boundsDidChange(const QRectF&) override { insetPicture(); }
    void insetPicture();
    void updateTransform();
    void zoomBy(double factor);

    void panAction(const ui::PanGesture& pan);
    void pinchAction(ui::PinchGesture& pinch);
    void rotateAction(ui::RotationGesture& turn);

    double angle_ = 0;  ///< In half turns.
    double scale_ = 1;
    bool mirrored_ = false;
    double frameWidth_ = 0;
    bool doubleTapToZoomIn_ = true;
    QPointF anchorPos_;
};
