#pragma once

#include "collage/Background.h"
#include "collage/RVCollageConfig.h"

class RVStitchLayoutRes;

/// The state of the collage whose photos fill the cells of a grid.
class RVTemplateCollageConfig : public RVCollageConfig {
public:
    /// As a cell's `pos`: not panned yet, and so shown centred.
    static constexpr QPointF kCentred{-1, -1};

    void resetConfig() override;
    void addSrcImage() override;

    /// Takes that layout for the number of sources, or the first if there is no such one.
    void selectLayout(int index);
    /// Starts from the first layout when the number of sources has changed.
    void matchLayoutToCount();
    /// A random layout, frame and fill.
    void shuffle();

    collage::Background background;  ///< Without a frame until the collage is first shown.
    int layoutID = 0;
    std::shared_ptr<RVStitchLayoutRes> layout;
    int sizeID = 0;
};
