#pragma once

#include "collage/Geometry.h"
#include "screens/collage/RVCollageView.h"

class RVEdgeEditMark;
class RVTemplateCollageCell;
class RVTemplateCollageConfig;

/// The photos in the cells of a grid, on a framed background. A long press and a drag swaps two of them.
class RVTemplateCollageView : public RVCollageView {
public:
    RVTemplateCollageView(const QRectF& frame, RVStitchConfiguration& record);

    void fillDefaultCellImages(Images thumbs) override;
    void stepBackground(int steps) override;
    void randAction() override;
    void setEditingLayout(bool editing) override;
    /// The frame leaves parts of it transparent.
    collage::FileFormat fileFormat() const override { return collage::FileFormat::Png; }

    void selectLayout(int index) override;
    void selectSize(int index) override;
    void selectBGFrame(int index) override;
    void selectBGPattern(int index) override;
    void selectBGColor(int index) override;

private:
    std::shared_ptr<RVCollageCell> makeCell() override;
    void arrangeCells() override;
    void applyPadding() override;
    image::Image renderCollage() override;
    void addValidPopupItem(RVPopupButton& menu) override;

    void cellIsChanged(RVCollageCell& cell) override;
    void cellIsSingleTapped(RVCollageCell& cell, QPointF point) override;
    void cellIsDoubleTapped(RVCollageCell& cell) override;
    void cellIsLongPressed(RVCollageCell& cell) override;
    void cellIsDragged(RVCollageCell& cell, QPointF point) override;
    void cellFinishDrag(RVCollageCell& cell, QPointF point) override;

    RVTemplateCollageCell& cellAt(int position) const;
    QSize photoSize() const;
    collage::TemplateGeometry geometry() const { return {photoSize(), size()}; }
    void applySize();
    /// The state's padding is a fraction of this area's shorter side.
    void measurePadding(QSizeF area);
    void updateBG();
    void updateCellFrame(int position);
    /// Brings the cells and the handles to their places, and stores the pans that result.
    void updateCellsFrame();
    void rotationCellAction(int position);
    RVCollageCell* dropTarget(const RVCollageCell& dragged, QPointF point) const;

    void createEdgeEditMark();
    void updateEdgeEditPos();
    void dragEdge(int edge, QPointF step);

    RVTemplateCollageConfig& state_;
    std::shared_ptr<ui::ImageView> bgView_;
    /// Lies over the collage zone, with a mark for each edge of the layout.
    std::shared_ptr<ui::View> handles_;
    std::vector<std::shared_ptr<RVEdgeEditMark>> marks_;
    double curPadding_ = 0;  ///< In points.
    bool isMoving_ = false;
};
