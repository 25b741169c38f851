#include "Training.h"

#include "Boosting.h"
#include "Sampling.h"
#include "SmileTuning.h"

namespace train {
namespace {

constexpr std::uint64_t kFaceSeed = 200020;
constexpr std::uint64_t kSmileSeed = 240018;

// A face is met by several windows, so it is found far more often than these hit rates say.
const Recipe kQuickCandidates{"MD_QKLBP", {4, 4, 6, 8, 8, 10, 12, 12}, 0.97, 0.8, 2};
const Recipe kStillCandidates{"MD_LBP", {4, 4, 6, 6, 8, 8, 10, 10}, 0.98, 0.8, 2};
const Recipe kVerification{"MD_Haar", {6, 8, 12, 16, 16, 24, 24, 24, 31, 32, 32, 40, 40}, 0.91, 0.7, 2};
const Recipe kFrontal{"MD_MLBP", {8, 12, 16, 16, 21}, 0.86, 0.7, 2};
const Recipe kTurnedLeft{"MD_MLLBP", {8, 12, 16, 21, 24}, 0.72, 0.7, 2};
const Recipe kTurnedRight{"MD_MRLBP", {8, 14, 16, 24, 24}, 0.72, 0.7, 2};

// These are lenient: tuneSmiles sets their last thresholds.
const Recipe kSmileSearch{"MD_SDHaar", {8, 12, 16, 16, 24, 24, 24, 24, 31, 32}, 0.95, 0.55, 3};
const Recipe kFirstSmileCheck{"MD_SDBHL", {8, 14, 16, 16, 16, 16, 24}, 0.95, 0.7, 2};
const Recipe kSecondSmileCheck{"MD_SDSHL", {16, 24, 24, 24, 24, 24, 24}, 0.95, 0.55, 2};

// Numbers of scenes.
constexpr int kFaceScenes = 30000;
constexpr int kTuningScenes = 4000;
constexpr int kClutterScenes = 4000;
constexpr int kMiningScenes = 24000;
constexpr int kSmileScenes = 25000;

/// The three views learn from what these stages let through; all thirteen would leave them too little.
constexpr int kStagesBeforeViews = 6;

bool anyYaw(double) {
    return true;
}

}  // namespace

face::FaceModels trainFaces(const Material& material) {
    cv::RNG random(kFaceSeed);
    const auto learn = [&](const std::unique_ptr<Family>& family, const Recipe& recipe, const Patches& negatives,
                           Reduction reduction, bool (*wanted)(double yaw)) {
        const Patches positives = facePatches(material.learning, kFaceScenes, reduction, wanted, random);
        const Patches tuning = facePatches(material.tuning, kTuningScenes, reduction, wanted, random);
        return boost(*family, recipe, {positives, tuning, negatives}, random);
    };
    const auto learnCandidates = [&](face::PatternModel& model, const Recipe& recipe, int spacing,
                                     Reduction reduction) {
        const Patches clutter = clutterPatches(material.learning, material.scenery, kClutterScenes, reduction, random);
        model.stages = learn(pixelPatterns(model, spacing), recipe, clutter, reduction, anyYaw);
    };

    face::FaceModels models;
    learnCandidates(models.MD_QKLBP, kQuickCandidates, 2, Reduction::Nearest);
    learnCandidates(models.MD_LBP, kStillCandidates, 1, Reduction::Interpolated);

    Patches mistakes = falseFaces(material.learning, material.scenery, kMiningScenes, models, 0, random);
    models.MD_Haar.stages =
        learn(haarFeatures(models.MD_Haar, face::kFaceWindow), kVerification, mistakes, Reduction::Averaged, anyYaw);

    mistakes = falseFaces(material.learning, material.scenery, kMiningScenes, models, kStagesBeforeViews, random);
    const auto learnView = [&](face::PatternModel& model, const Recipe& recipe, bool (*wanted)(double yaw)) {
        model.stages = learn(greyPatterns(model), recipe, mistakes, Reduction::Averaged, wanted);
    };
    learnView(models.MD_MLBP, kFrontal, [](double yaw) { return std::abs(yaw) < 0.3; });
    learnView(models.MD_MLLBP, kTurnedLeft, [](double yaw) { return yaw < -0.15; });
    learnView(models.MD_MRLBP, kTurnedRight, [](double yaw) { return yaw > 0.15; });
    return models;
}

face::SmileModels trainSmiles(const Material& material, const face::FaceModels& faces) {
    cv::RNG random(kSmileSeed);
    const Patches positives = smilePatches(material.learning, kSmileScenes, random);
    const Patches tuning = smilePatches(material.tuning, kTuningScenes, random);
    const Patches negatives = falseSmiles(material.learning, 2 * kSmileScenes, random);
    const Examples examples{positives, tuning, negatives};

    face::Models models{faces, {}};
    auto& [search, firstCheck, secondCheck] = models.smiles;
    search.stages = boost(*haarFeatures(search, face::kSmileWindow), kSmileSearch, examples, random);
    firstCheck.stages = boost(*gradientPatterns(firstCheck), kFirstSmileCheck, examples, random);
    secondCheck.stages = boost(*gradientPatterns(secondCheck), kSecondSmileCheck, examples, random);
    tuneSmiles(models, material.tuning, random);
    return models.smiles;
}

}  // namespace train
