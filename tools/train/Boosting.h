#pragma once

#include "Families.h"

#include <string_view>

namespace train {

/// Scores are log odds in these units.
inline constexpr float kScoreUnit = 256;

struct Recipe {
    std::string_view name;
    std::vector<int> stageSizes;
    double hitRate = 0;       ///< The share of the tuning positives that the whole cascade lets through.
    double learningRate = 0;  ///< The share of its best votes that a feature is given.
    int refits = 0;           ///< How often the votes of a stage are fitted again once it is complete.
};

struct Examples {
    const Patches& positives;
    const Patches& tuning;     ///< Positives of other people, which only set the thresholds.
    const Patches& negatives;  ///< Far more than one stage learns from: later stages mine them for hard ones.
};

/// Grows one cascade by gradient boosting on the logistic loss. The features go to the family's model, and the
/// stages are returned.
std::vector<face::Stage> boost(Family& family, const Recipe& recipe, const Examples& examples, cv::RNG& random);

}  // namespace train
