#pragma once

#include "platform/base/Signal.h"
#include "platform/base/Timer.h"
#include "platform/ui/View.h"
#include "screens/editor/Edits.h"

#include <array>

class RVCropControlCell;

class RVCropControlCellDelegate {
public:
    virtual ~RVCropControlCellDelegate() = default;
    virtual void cropControlCellTouched(RVCropControlCell& cell) = 0;
    /// The finger has moved by `deltaPos`; the delegate decides where the handle goes.
    virtual void cropControlCellMoved(RVCropControlCell& cell, QPointF deltaPos) = 0;
    virtual void cropControlCellMoveEnded(RVCropControlCell& cell) = 0;
};

/// A handle of the crop frame: a knob on a corner, or the invisible one in the middle that moves the whole frame.
class RVCropControlCell : public ui::View {
public:
    RVCropControlCell(Weak<RVCropControlCellDelegate> delegate, bool isForTranslate);

    void touchesBegan(const ui::Touches& touches) override;
    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;
    void touchesCancelled(const ui::Touches& touches) override { touchesEnded(touches); }

private:
    Weak<RVCropControlCellDelegate> delegate_;
};

/// Lies over the photo, dims what is outside the crop frame, and lets the user resize and move that frame. The frame
/// is whatever the corner handles enclose. For the type Original it is the whole photo, and nothing shows.
class RVEditCropView : public ui::View, public RVCropControlCellDelegate {
public:
    struct Setup {
        QRectF cropBoundary;  ///< Where the photo is, in the overlay.
        RVCropViewType type = RVCropViewType::Original;
        bool turned = false;
        double imageDisplayScale = 1;  ///< Pixels of the photo to a point.
    };

    /// The frame starts as the whole boundary.
    RVEditCropView(const QRectF& frame, const Setup& setup);

    /// Both are relative to the boundary's corner. A rectangle that misses the boundary is ignored.
    QRectF getCropRect() const { return getCropRectRelativeToSelf().translated(-setup_.cropBoundary.topLeft()); }
    void applyCropRect(const QRectF& rect);
    QRectF getCropRectRelativeToSelf() const;

    /// Set after each move of the frame and each release of a handle: whether it leaves something out.
    base::Observable<bool> needToSave;

    void touchesBegan(const ui::Touches& touches) override;
    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches&) override { isMovingRectCrop_ = false; }
    void touchesCancelled(const ui::Touches&) override { isMovingRectCrop_ = false; }

protected:
    void draw(QPainter& painter, const QRectF& bounds) override;
    const Setup& setup() const { return setup_; }
    void setCornersHidden(bool hidden);

private:
    void cropControlCellTouched(RVCropControlCell& cell) override;
    void cropControlCellMoved(RVCropControlCell& cell, QPointF deltaPos) override;
    void cropControlCellMoveEnded(RVCropControlCell& cell) override;

    void dragCorner(std::size_t index, QPointF delta);
    void moveFrame(QPointF delta);
    void frameDidChange();
    void setShowsGrid(bool shows);

    Setup setup_;
    /// Clockwise from the top left.
    std::array<std::shared_ptr<RVCropControlCell>, 4> controlCells_;
    std::shared_ptr<RVCropControlCell> moveCell_;
    bool isMovingRectCrop_ = false;
    bool isShowGrid_ = false;
    base::Timer gridTimer_{this};
};
