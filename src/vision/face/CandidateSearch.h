#pragma once

#include "vision/face/Arena.h"
#include "vision/face/Images.h"
#include "vision/face/Models.h"

namespace face {

struct Candidate {
    Point corner;
    int scaleIndex = 0;
};

/// The window sizes that the candidate search and the verification share.
ScaleLadder faceScales(const ZQFDParam& param, ZQFDMode mode);

/// One of the four upright strips that the quick search takes in turn. The middle two overlap their neighbours.
Rect searchStrip(int index, Size picture);

/// The cheap first look for faces: a cascade over the binary patterns of the picture, reduced once for each scale.
/// A search gives its candidates in scale order; they last until the next search.
class CandidateSearch {
public:
    static constexpr int kStrips = 4;

    CandidateSearch(Arena& arena, const ZQFDParam& param, ZQFDMode mode, const FaceModels& models);

    /// For a still picture: every pattern, of interpolated pixels.
    std::span<const Candidate> ZQ_LBPDectect(const GreyView& picture);
    /// For video: every other pattern and column.
    std::span<const Candidate> ZQ_LBPDectectVideo(const GreyView& picture);
    /// For video: small faces only in one strip.
    std::span<const Candidate> ZQ_LBPDectectVideoQ(const GreyView& picture, int strip);

private:
    void ZQ_LBPCascadeInit();
    bool g_QuickJudgeReg(const std::uint8_t* window) const;
    std::span<const Candidate> search(const GreyView& picture, const Rect& smallFaceArea, int columnStep);
    /// Fills `codes_`, and returns the size of the reduced picture.
    Size encode(const GreyView& picture, Scale scale);

    const PatternModel& model_;
    ZQFDParam param_;
    ScaleLadder scales_;
    int codeSpacing_;  ///< Pixels from one pattern to the next.
    std::span<int> offsets_;
    std::span<std::uint8_t> reduced_;
    std::span<std::uint8_t> codes_;
    std::span<Candidate> candidates_;
};

}  // namespace face
