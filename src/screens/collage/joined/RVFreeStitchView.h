#pragma once

#include "collage/Geometry.h"
#include "platform/ui/ScrollView.h"
#include "screens/collage/RVCollageView.h"

class RVFreeStitchConfig;

/// The photos one below the other in a strip that scrolls. A long press and a drag moves one along it.
class RVFreeStitchView : public RVCollageView, public ui::ScrollViewDelegate {
public:
    RVFreeStitchView(const QRectF& frame, RVStitchConfiguration& record);

    void stepBackground(int steps) override;
    void randAction() override;

    void selectBGPattern(int index) override;
    void selectBGColor(int index) override;

private:
    class Backdrop;

    std::shared_ptr<RVCollageCell> makeCell() override;
    void arrangeCells() override;
    void applyPadding() override;
    image::Image renderCollage() override;

    void cellIsSingleTapped(RVCollageCell& cell, QPointF point) override;
    void cellIsLongPressed(RVCollageCell& cell) override;
    void cellIsDragged(RVCollageCell& cell, QPointF point) override;
    void cellFinishDrag(RVCollageCell& cell, QPointF point) override;

    void scrollViewWillBeginDragging(ui::ScrollView&) override { removePopupEdit(); }
    void scrollViewDidScroll(ui::ScrollView& strip) override;

    collage::StripGeometry geometry() const;
    void updateBG();
    /// Sizes the scroll view for its content: a short strip stands in the middle.
    void updateBgScrollView();

    /// One tick of scrolling with the dragged photo: -1 up, 1 down.
    void scrollAlong(int direction);
    /// Lets the dragged photo change places with a neighbour whose middle it has passed.
    void adjustCells();

    RVFreeStitchConfig& state_;
    std::shared_ptr<ui::ScrollView> bgScrollView_;
    std::shared_ptr<Backdrop> backdrop_;

    std::shared_ptr<RVCollageCell> draggedCell_;
    base::Timer autoScroll_{this};
    int autoScrollDirection_ = 0;
    double scrolledSinceAdjusting_ = 0;
};
