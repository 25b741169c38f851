#include "vision/face/CandidateSearch.h"

namespace face {
namespace {

constexpr int kMaxCandidates = 20000;
constexpr int kLargestWindow = 360;
constexpr int kSmallestWholeWidthWindow = 80;

Rect whole(Size size) {
    return {0, 0, size.width, size.height};
}

}  // namespace

ScaleLadder faceScales(const ZQFDParam& param, ZQFDMode mode) {
    const int largeStep = mode == ZQFDMode::Still ? kFineScaleStep : param.scale;
    return {kFaceWindow, {param.width, param.height}, param.scale, largeStep};
}

Rect searchStrip(int index, Size picture) {
    const int margin = index == 1 || index == 2 ? kFaceWindow.width : 0;
    const int start = index * picture.width / CandidateSearch::kStrips;
    return clamped({start - margin, 0, picture.width / CandidateSearch::kStrips + 2 * margin, picture.height}, picture);
}

CandidateSearch::CandidateSearch(Arena& arena, const ZQFDParam& param, ZQFDMode mode, const FaceModels& models)
    : model_(mode == ZQFDMode::Still ? models.MD_LBP : models.MD_QKLBP), param_(param),
      scales_(faceScales(param, mode)), codeSpacing_(mode == ZQFDMode::Still ? 1 : 2),
      offsets_(arena.take<int>(model_.features.size())),
      reduced_(arena.take<std::uint8_t>(std::size_t(param.width) * param.height)),
      codes_(arena.take<std::uint8_t>(reduced_.size())), candidates_(arena.take<Candidate>(kMaxCandidates)) {
    ZQ_LBPCascadeInit();
}

void CandidateSearch::ZQ_LBPCascadeInit() {
    std::ranges::transform(model_.features, offsets_.begin(), [this](const PatternFeature& feature) {
        return feature.box.y / codeSpacing_ * param_.width + feature.box.x / codeSpacing_;
    });
}

bool CandidateSearch::g_QuickJudgeReg(const std::uint8_t* window) const {
    return runCascade(model_.stages, [&](int k) { return model_.features[k].alpha[window[offsets_[k]]]; }).has_value();
}

std::span<const Candidate> CandidateSearch::ZQ_LBPDectect(const GreyView& picture) {
    return search(picture, whole(picture.size), param_.step);
}

std::span<const Candidate> CandidateSearch::ZQ_LBPDectectVideo(const GreyView& picture) {
    return search(picture, whole(picture.size), 2 * param_.step);
}

std::span<const Candidate> CandidateSearch::ZQ_LBPDectectVideoQ(const GreyView& picture, int strip) {
    return search(picture, searchStrip(strip, picture.size), param_.step);
}

Size CandidateSearch::encode(const GreyView& picture, Scale scale) {
    const Size size{scale.reduce(picture.size.width), scale.reduce(picture.size.height)};
    if (codeSpacing_ == 1)
        computeCodes(interpolateRows(picture, size, reduced_), param_.width, codes_);
    else
        g_QKCalFeatureImage(g_ReSize1(picture, scale, size, reduced_), param_.width, codes_);
    return size;
}

std::span<const Candidate> CandidateSearch::search(const GreyView& picture, const Rect& smallFaceArea, int columnStep) {
    std::size_t count = 0;
    scales_.forEach([&](int scaleIndex, Scale scale) {
        const int window = scale.of(kFaceWindow.width);
        if (window < param_.minwidth || window > kLargestWindow)
            return;
        const Rect area = window < kSmallestWholeWidthWindow ? smallFaceArea : whole(picture.size);
        const Size size = encode(picture.part(area), scale);
        for (int y = 0; y < size.height - kFaceWindow.height; y += param_.step) {
            const std::uint8_t* row = &codes_[y / codeSpacing_ * param_.width];
            for (int x = 0; x < size.width - kFaceWindow.width; x += columnStep) {
                if (g_QuickJudgeReg(row + x / codeSpacing_) && count < candidates_.size())
                    candidates_[count++] = {{area.x + scale.of(x), scale.of(y)}, scaleIndex};
            }
        }
    });
    return candidates_.first(count);
}

}  // namespace face
