#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace face {

struct Stage {
    std::int16_t count = 0;      ///< Its features follow those of the stage before.
    std::int16_t threshold = 0;  ///< For the sum of all votes so far, not of this stage alone.
};

/// Adds up `vote(feature index)` stage by stage. Gives the whole sum, or nothing as soon as a stage rejects.
inline std::optional<int> runCascade(std::span<const Stage> stages, auto vote) {
    int sum = 0;
    int feature = 0;
    for (const Stage& stage : stages) {
        for (const int end = feature + stage.count; feature < end; ++feature)
            sum += vote(feature);
        if (sum < stage.threshold)
            return std::nullopt;
    }
    return sum;
}

/// A part of a cascade's base window.
struct Box {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
};

/// Votes by the binary pattern of the 3 x 3 cells that fill its box.
struct PatternFeature {
    Box box;
    std::int16_t orient = 0;  ///< The gradient direction that is summed, in the smile checks.
    std::array<std::int16_t, 256> alpha{};
};

struct PatternModel {
    std::vector<PatternFeature> features;
    std::vector<Stage> stages;
};

/// Votes by the contrast between box `b` and the box `a` that holds it.
struct HaarFeature {
    Box a;
    Box b;
    std::int32_t low = 0;  ///< Values from `low` up to `high` vote by their bin.
    std::int32_t high = 0;
    std::int32_t firstBin = 0;  ///< In the model's `bins`.
    std::int16_t binShift = 0;
    std::int16_t weight = 0;  ///< Of `b`, in 1024ths; `a` weighs -1.
    std::int16_t alphaBelow = 0;
    std::int16_t alphaAbove = 0;
};

struct HaarModel {
    std::vector<HaarFeature> features;
    std::vector<std::int16_t> bins;
    std::vector<Stage> stages;
};

struct FaceModels {
    PatternModel MD_QKLBP;  ///< Candidates in video.
    PatternModel MD_LBP;    ///< Candidates in still pictures.
    HaarModel MD_Haar;      ///< Verification.
    PatternModel MD_MLBP;   ///< Frontal faces.
    PatternModel MD_MLLBP;  ///< Faces turned left.
    PatternModel MD_MRLBP;  ///< Faces turned right.
};

struct SmileModels {
    HaarModel MD_SDHaar;    ///< The search.
    PatternModel MD_SDBHL;  ///< The first check.
    PatternModel MD_SDSHL;  ///< The check for what the first rejects.
};

/// The nine cascades. docs/faces.md tells how they are made.
struct Models {
    FaceModels faces;
    SmileModels smiles;

    static const Models& builtIn();
};

/// The contents of models/faces.bin and models/smiles.bin.
std::vector<std::uint8_t> serialised(const FaceModels& models);
std::vector<std::uint8_t> serialised(const SmileModels& models);

}  // namespace face
