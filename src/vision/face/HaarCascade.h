#pragma once

#include "vision/face/Arena.h"
#include "vision/face/CandidateSearch.h"
#include "vision/face/Images.h"
#include "vision/face/Models.h"

namespace face {

/// A Haar feature laid over a window of one size, in an integral table of one stride.
struct ScaledFeature {
    struct Part {
        std::int32_t offset = 0;
        std::int16_t width = 0;
        std::int16_t height = 0;
        std::int32_t weight = 0;
    };
    Part a;
    Part b;
};

ScaledFeature g_ToDifferentScale(const HaarFeature& feature, Size base, Scale scale, int stride);

/// The standard deviation of a window's pixels, from 1 to 128.
int standardDeviation(const Integrals& integrals, const Rect& window);

/// Measures features in one window, so that neither its contrast nor its size matters.
class HaarWindow {
public:
    /// `corner` is the window's first entry in the table of sums.
    HaarWindow(const std::uint32_t* corner, int stride, int width, int deviation);

    int valueOf(const ScaledFeature& feature) const {
        return static_cast<int>((gain_ * (weighted(feature.a) + weighted(feature.b) + 256)) >> shift_);
    }

private:
    std::int64_t weighted(const ScaledFeature::Part& part) const {
        return std::int64_t{g_LBPArea(corner_ + part.offset, stride_, part.width, part.height) >> 1} * part.weight;
    }

    const std::uint32_t* corner_;
    int stride_;
    int gain_;
    int shift_;
};

inline int voteOf(const HaarModel& model, const HaarFeature& feature, int value) {
    if (value < feature.low)
        return feature.alphaBelow;
    if (value >= feature.high)
        return feature.alphaAbove;
    return model.bins[feature.firstBin + ((value - feature.low) >> feature.binShift)];
}

/// Where to scan, and for windows of which widths.
struct ScanArea {
    Rect area;
    int smallestWidth = 0;
    int largestWidth = 0;
};

/// A Haar model with its features scaled once for every window size.
class HaarCascade {
public:
    /// Uses the first `stageCount` stages.
    HaarCascade(Arena& arena, const HaarModel& model, std::size_t stageCount, const ScaleLadder& scales);

    /// The window width of each scale.
    std::span<const int> widths() const { return widths_; }
    Rect windowAt(const Candidate& candidate) const;

    /// The window's score, if it is accepted.
    std::optional<int> g_CascadeClassifierEval(const Integrals& integrals, const Candidate& candidate) const;
    /// The accepted candidates.
    Rects ZQ_HaarDetect(const Integrals& integrals, std::span<const Candidate> candidates) const;
    /// The accepted windows among those two base pixels apart.
    Rects ZQ_HDInArea(const Integrals& integrals, const ScanArea& scan) const;

private:
    struct Level {
        Size window;
        Size reach;  ///< Rounding lets features jut out of the window.
        int positionStep = 0;
        std::span<ScaledFeature> features;
    };

    void ZQ_HaarCascadeInit(Arena& arena, const ScaleLadder& scales);

    const HaarModel& model_;
    std::span<const Stage> stages_;
    std::span<Level> levels_;
    std::span<int> widths_;
};

}  // namespace face
