#pragma once

#include "Patch.h"
#include "vision/face/Models.h"

#include <opencv2/core.hpp>

#include <memory>

namespace train {

/// What the samples in one bin of a feature say: the slope and the curvature of their loss.
struct Evidence {
    float slope = 0;
    float curvature = 0;

    void add(const Evidence& other, float share = 1) {
        slope += share * other.slope;
        curvature += share * other.curvature;
    }
};

inline constexpr int kMaxBins = 256;
using Histogram = std::array<Evidence, kMaxBins>;
using Votes = std::array<std::int16_t, kMaxBins>;

/// One kind of feature, and the model that is being built of it. Features are known by the numbers that `draw`
/// gives them, and each sorts a patch into one of at most 256 bins.
class Family {
public:
    virtual ~Family() = default;

    /// New random features. Their bins may be fitted to the examples.
    virtual std::vector<int> draw(int count, std::span<const Patch* const> examples, cv::RNG& random) = 0;
    /// Writes the bin of each feature to `bins`, `stride` apart.
    virtual void measure(const Patch& patch, std::span<const int> features, std::uint8_t* bins,
                         std::size_t stride) const = 0;
    /// Shares evidence between similar bins, so that rare ones do not learn noise.
    virtual void smooth(Histogram& histogram) const = 0;
    /// Adds a feature to the model.
    virtual void adopt(int feature, const Votes& votes) = 0;
};

// The model must outlive its family.

/// Patterns of single pixels, `spacing` apart.
std::unique_ptr<Family> pixelPatterns(face::PatternModel& model, int spacing);
/// Patterns of blocks of grey, in the face window.
std::unique_ptr<Family> greyPatterns(face::PatternModel& model);
/// Patterns of blocks of gradients, in the smile window.
std::unique_ptr<Family> gradientPatterns(face::PatternModel& model);
std::unique_ptr<Family> haarFeatures(face::HaarModel& model, face::Size base);

}  // namespace train
