#pragma once

#include "vision/face/Arena.h"
#include "vision/face/Images.h"
#include "vision/face/Models.h"

namespace face {

/// A pattern feature's 3 x 3 cells, located in BlockSums.
class BlockGrid {
public:
    BlockGrid() = default;
    BlockGrid(const PatternFeature& feature, Size base);

    std::uint8_t codeIn(const BlockSums& sums) const {
        return patternCode([&](int column, int row) {
            const int corner = offset_ + row * cellHeight_ * stride_ + column * cellWidth_;
            return g_LBPArea(&sums[corner], stride_, cellWidth_, cellHeight_);
        });
    }

private:
    std::int16_t offset_ = 0;
    std::int16_t stride_ = 0;
    std::int16_t cellWidth_ = 0;
    std::int16_t cellHeight_ = 0;
};

/// A cascade over patterns of block sums: of grey values for faces, of gradients for smiles.
class BlockCascade {
public:
    BlockCascade(Arena& arena, const PatternModel& model, Size base);

    /// The window's score, if it is accepted.
    std::optional<int> g_MLBP_ClassifierEval(const BlockSums& sums) const;

private:
    const PatternModel& model_;
    std::span<BlockGrid> grids_;
};

/// Removes the rectangles that none of the cascades takes for a face.
void ZQ_ValidateFaceReg(const GreyView& picture, std::span<const BlockCascade> views, Rects& faces);
/// Removes the windows that none of the cascades takes for a smile.
void ZQ_ValidateObjHL_1(const GreyView& picture, std::span<const BlockCascade> checks, Rects& smiles);

}  // namespace face
