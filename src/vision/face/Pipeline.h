#pragma once

#include "vision/face/CandidateSearch.h"
#include "vision/face/SmileDetector.h"
#include "vision/face/Tracker.h"

namespace face {

struct Face {
    Rect rect;
    int smileLevel = 0;
};

using Faces = BoundedList<Face, kZQMaxFaces>;

/// Zeroed integral tables for pictures of one size.
Integrals makeIntegrals(Arena& arena, Size size);

/// The engine behind FD_ZQProcess: candidates, verification, the check of three views, merging, tracking, smiles.
class Pipeline {
public:
    /// Takes all its memory from `arena`, which throws when that is too small. The models must outlive it.
    Pipeline(Arena& arena, const ZQFDParam& param, ZQFDMode mode, const Models& models);

    bool isSetUpFor(const ZQFDParam& param, ZQFDMode mode) const { return param == param_ && mode == mode_; }
    Faces process(const std::uint8_t* grey);

private:
    std::span<const Candidate> findCandidates(const GreyView& picture);
    Rects detect(const GreyView& picture);
    Faces grade(const GreyView& picture, const Rects& detections) const;
    Faces track(const GreyView& picture, const Rects& detections);

    ZQFDParam param_;
    ZQFDMode mode_;
    Integrals integrals_;
    CandidateSearch candidates_;
    HaarCascade verification_;
    std::array<BlockCascade, 3> views_;
    SmileDetector smiles_;
    Tracker tracker_;
    int imageCount_ = 0;
};

}  // namespace face
