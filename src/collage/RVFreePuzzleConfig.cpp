#include "collage/RVFreePuzzleConfig.h"

#include "collage/Choosing.h"
#include "collage/RVStitchResMgr.h"

#include <algorithm>

void RVFreePuzzleConfig::resetConfig() {
    *this = {};
    isDirty = true;
}

void RVFreePuzzleConfig::addSrcImage() {
    cellsSequence_.push_back(count());
    RVCollageConfig::addSrcImage();
}

void RVFreePuzzleConfig::deleteSrcImage(int index) {
    removeSource(index);
    removeIndex(cellsSequence_, index);
}

void RVFreePuzzleConfig::replaceSrcImage(int index) {
    if (RVCollageCellConfig& cell = cellsConfig.at(index); cell.flipX)
        cell.doFlipX();
}

void RVFreePuzzleConfig::selectLayout(int index) {
    layoutID = RVStitchResMgr::getFreeLayoutRes(count(), index) ? index : 0;
    const auto layout = RVStitchResMgr::getFreeLayoutRes(count(), layoutID);
    if (layout == layout_)
        return;
    layout_ = layout;
    cellsSequence_ = imgsOrder;
    for (int cell = 0; cell < count(); ++cell)
        placeCell(cell);
}

void RVFreePuzzleConfig::placeCells() {
    if (!layout_)
        selectLayout(layoutID);
    for (int cell = 0; cell < count(); ++cell) {
        if (cellsConfig[cell].size.isNull())
            placeCell(cell);
    }
}

void RVFreePuzzleConfig::clearPlacement() {
    layout_.reset();
    std::ranges::for_each(cellsConfig, &RVCollageCellConfig::resetConfig);
}

void RVFreePuzzleConfig::stepBackground(int steps) {
    bgID = collage::stepped(bgID, steps, std::ssize(RVStitchResMgr::resources().puzzleBackgrounds));
}

void RVFreePuzzleConfig::shuffle() {
    if (const auto index = collage::randomIndex(RVStitchResMgr::freeLayoutCount(count())))
        selectLayout(*index);
    bgID = collage::randomIndex(std::ssize(RVStitchResMgr::resources().puzzleBackgrounds)).value_or(bgID);
}

void RVFreePuzzleConfig::bringToTop(int index) {
    if (std::erase(cellsSequence_, index) > 0)
        cellsSequence_.push_back(index);
}

void RVFreePuzzleConfig::placeCell(int index) {
    const auto* slot = layout_ ? collage::resourceAt(layout_->grids, index) : nullptr;
    if (!slot)
        return;
    RVCollageCellConfig& cell = cellsConfig[index];
    cell.pos = slot->pos;
    cell.size = slot->size;
    cell.angle = slot->angle;
    cell.scale = 1;
}
