#pragma once

#include "screens/collage/RVCollageView.h"

class RVFreePuzzleCell;
class RVFreePuzzleConfig;

/// The photos lie loose on a picture, and the one touched last is on top.
class RVFreePuzzleView : public RVCollageView {
public:
    RVFreePuzzleView(const QRectF& frame, RVStitchConfiguration& record);

    void stepBackground(int steps) override;
    void randAction() override;
    /// The photos give a little bounce and glide back to their slots.
    void resetAction() override;

    void selectLayout(int index) override;
    void selectBG(int index) override;

    void touchesEnded(const ui::Touches& touches) override;

private:
    std::shared_ptr<RVCollageCell> makeCell() override;
    void arrangeCells() override;
    void applyPadding() override;
    image::Image renderCollage() override;
    void deleteCellAction(int position) override;

    void cellIsChanged(RVCollageCell& cell) override;
    void cellIsSingleTapped(RVCollageCell& cell, QPointF point) override;
    void cellIsDoubleTapped(RVCollageCell& cell) override;

    RVFreePuzzleCell& cellAt(int position) const;
    void updateBG();

    RVFreePuzzleConfig& state_;
    std::shared_ptr<ui::ImageView> bgView_;
};
