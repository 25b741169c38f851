#include "vision/face/BlockCascade.h"

namespace face {
namespace {

template <Size Base>
void keepAccepted(const GreyView& picture, BlockSums (*sumsOf)(const GreyView&), std::span<const BlockCascade> cascades,
                  Rects& windows) {
    std::array<std::uint8_t, Base.width * Base.height> pixels;
    windows.removeUnordered([&](const Rect& window) {
        const BlockSums sums = sumsOf(reduceWindow(picture, window, Base, pixels));
        return std::ranges::none_of(
            cascades, [&](const BlockCascade& cascade) { return cascade.g_MLBP_ClassifierEval(sums).has_value(); });
    });
}

}  // namespace

BlockGrid::BlockGrid(const PatternFeature& feature, Size base)
    : offset_(std::int16_t((feature.orient * (base.height + 1) + feature.box.y) * (base.width + 1) + feature.box.x)),
      stride_(std::int16_t(base.width + 1)), cellWidth_(feature.box.width / 3), cellHeight_(feature.box.height / 3) {}

BlockCascade::BlockCascade(Arena& arena, const PatternModel& model, Size base)
    : model_(model), grids_(arena.take<BlockGrid>(model.features.size())) {
    std::ranges::transform(model.features, grids_.begin(),
                           [base](const PatternFeature& feature) { return BlockGrid(feature, base); });
}

std::optional<int> BlockCascade::g_MLBP_ClassifierEval(const BlockSums& sums) const {
    return runCascade(model_.stages, [&](int k) { return model_.features[k].alpha[grids_[k].codeIn(sums)]; });
}

void ZQ_ValidateFaceReg(const GreyView& picture, std::span<const BlockCascade> views, Rects& faces) {
    keepAccepted<kFaceWindow>(picture, greySums, views, faces);
}

void ZQ_ValidateObjHL_1(const GreyView& picture, std::span<const BlockCascade> checks, Rects& smiles) {
    keepAccepted<kSmileWindow>(picture, g_IntergalHOG, checks, smiles);
}

}  // namespace face
