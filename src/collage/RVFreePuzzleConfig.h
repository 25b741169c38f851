#pragma once

#include "collage/RVCollageConfig.h"

class RVStitchFreeLayoutRes;

/// The state of the collage whose photos lie loose on a picture. A cell's position is always its source index.
class RVFreePuzzleConfig : public RVCollageConfig {
public:
    void resetConfig() override;
    void addSrcImage() override;
    /// The other photos stay where they are.
    void deleteSrcImage(int index) override;
    /// The new picture lies where the old one did, unmirrored.
    void replaceSrcImage(int index) override;

    /// Puts every photo into its slot of that layout, or of the first if there is no such one. Choosing the layout
    /// in use again moves nothing.
    void selectLayout(int index);
    /// Places the photos that have no place yet.
    void placeCells();
    /// Forgets every move, zoom, turn and mirror; placeCells() then starts afresh.
    void clearPlacement();
    void stepBackground(int steps);
    /// A random layout and background.
    void shuffle();

    /// Source indices, from the bottom photo to the top one.
    const std::vector<int>& cellsSequence() const { return cellsSequence_; }
    void bringToTop(int index);

    int bgID = 0;
    int layoutID = 0;

private:
    void placeCell(int index);

    std::shared_ptr<const RVStitchFreeLayoutRes> layout_;
    std::vector<int> cellsSequence_;
};
