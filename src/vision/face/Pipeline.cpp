#include "vision/face/Pipeline.h"

#include "vision/face/Merging.h"

namespace face {
namespace {

constexpr int kFramesPerWholeSearch = 10;
constexpr int kLastImageCount = 100'000'000;

}  // namespace

Integrals makeIntegrals(Arena& arena, Size size) {
    const std::size_t entries = Integrals::entriesFor(size);
    return {size, arena.take<std::uint32_t>(entries), arena.take<std::uint64_t>(entries)};
}

Pipeline::Pipeline(Arena& arena, const ZQFDParam& param, ZQFDMode mode, const Models& models)
    : param_(param), mode_(mode), integrals_(makeIntegrals(arena, {param.width, param.height})),
      candidates_(arena, param, mode, models.faces),
      verification_(arena, models.faces.MD_Haar, models.faces.MD_Haar.stages.size(), faceScales(param, mode)),
      views_{BlockCascade(arena, models.faces.MD_MLBP, kFaceWindow),
             BlockCascade(arena, models.faces.MD_MLLBP, kFaceWindow),
             BlockCascade(arena, models.faces.MD_MRLBP, kFaceWindow)},
      smiles_(SmileDetector::SD_ZQInit(arena, param, models.smiles)) {}

Faces Pipeline::process(const std::uint8_t* grey) {
    const GreyView picture{grey, integrals_.size, param_.width};
    g_IntegralImage(picture, integrals_);
    const Rects detections = detect(picture);
    imageCount_ = imageCount_ < kLastImageCount ? imageCount_ + 1 : 0;
    return mode_ == ZQFDMode::Still ? grade(picture, detections) : track(picture, detections);
}

std::span<const Candidate> Pipeline::findCandidates(const GreyView& picture) {
    switch (mode_) {
    case ZQFDMode::Still: return candidates_.ZQ_LBPDectect(picture);
    case ZQFDMode::Video: return candidates_.ZQ_LBPDectectVideo(picture);
    case ZQFDMode::QuickVideo:
        return imageCount_ % kFramesPerWholeSearch == 0
                   ? candidates_.ZQ_LBPDectectVideo(picture)
                   : candidates_.ZQ_LBPDectectVideoQ(picture, imageCount_ % CandidateSearch::kStrips);
    }
    return {};
}

Rects Pipeline::detect(const GreyView& picture) {
    Rects found = verification_.ZQ_HaarDetect(integrals_, findCandidates(picture));
    ZQ_ValidateFaceReg(picture, views_, found);
    ZQ_PostProcess1(found);
    ZQ_PostProcess(found);
    return found;
}

Faces Pipeline::grade(const GreyView& picture, const Rects& detections) const {
    Faces faces;
    for (const Rect& detection : detections) {
        const Rect rect = clamped(detection, picture.size);
        faces.add({rect, smileLevelOf(smiles_.SD_ZQProcess(picture, integrals_, rect))});
    }
    return faces;
}

Faces Pipeline::track(const GreyView& picture, const Rects& detections) {
    tracker_.ZQ_TKProcess(detections, [this](const Rect& missed) {
        return verification_.ZQ_HDInArea(integrals_, areaAround(missed, verification_.widths(), integrals_.size));
    });

    Faces faces;
    for (TrackedFace& face : tracker_.faces()) {
        if (face.lost > 0)
            continue;
        const int windows = smiles_.SD_ZQProcess(picture, integrals_, face.current);
        face.smiles.record(windows);
        if (face.hits > 1)
            faces.add({clamped(face.reported, picture.size), face.smiles.g_GetSDResult(windows)});
    }
    return faces;
}

}  // namespace face
