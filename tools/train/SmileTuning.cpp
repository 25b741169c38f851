#include "SmileTuning.h"

#include "Boosting.h"
#include "Evaluation.h"
#include "Parallel.h"
#include "Scene.h"

#include <iostream>

namespace train {
namespace {

constexpr int kViewsPerPhoto = 8;

/// By how much a window clears the last threshold of the search, and of the check that likes it better.
struct Margins {
    int search = 0;
    int check = 0;
};

struct View {
    bool smiles = false;
    std::vector<Margins> windows;
};

std::vector<Margins> smileWindows(const Scene& scene, const face::Rect& face, const face::SmileModels& models) {
    thread_local std::vector<std::uint8_t> buffer(kZQWorkBufferSize);
    face::Arena arena(buffer);
    const face::GreyView picture = scene.view();
    const face::Integrals integrals = face::makeIntegrals(arena, picture.size);
    face::g_IntegralImage(picture, integrals);
    const auto detector = face::SmileDetector::SD_ZQInit(arena, {picture.size.width, picture.size.height}, models);
    const face::HaarCascade& search = detector.search();
    const auto margin = [](std::optional<int> score, const auto& model) {
        return score ? *score - model.stages.back().threshold : -1;
    };

    std::vector<Margins> windows;
    for (const face::Rect& window : search.ZQ_HDInArea(integrals, face::smileArea(face, picture.size))) {
        const auto scale = static_cast<int>(std::ranges::find(search.widths(), window.width) - search.widths().begin());
        Patch patch;
        const face::BlockSums sums =
            face::g_IntergalHOG(face::reduceWindow(picture, window, face::kSmileWindow, patch.pixels));
        windows.push_back(
            {margin(search.g_CascadeClassifierEval(integrals, {{window.x, window.y}, scale}), models.MD_SDHaar),
             std::max(margin(detector.checks()[0].g_MLBP_ClassifierEval(sums), models.MD_SDBHL),
                      margin(detector.checks()[1].g_MLBP_ClassifierEval(sums), models.MD_SDSHL))});
    }
    return windows;
}

double agreement(const std::vector<View>& views, Margins least) {
    const auto agreed = std::ranges::count_if(views, [least](const View& view) {
        const auto passed = std::ranges::count_if(view.windows, [least](const Margins& window) {
            return window.search >= least.search && window.check >= least.check;
        });
        return (passed >= face::kWindowsOfASmile) == view.smiles;
    });
    return 1.0 * agreed / views.size();
}

}  // namespace

void tuneSmiles(face::Models& models, const Photos& photos, cv::RNG& random) {
    const std::vector<View> views = gather(photos.size() * kViewsPerPhoto, random, [&](int index, cv::RNG& own) {
        const Photo& photo = photos[index % photos.size()];
        const Scene scene = closeUp(photo, logUniform(70, 130, own), own);
        const face::Faces faces = lastAnswer(scene.grey, 2, models);
        std::vector<View> view;
        if (const face::Face* face = centralFace(faces, scene.grey))
            view.push_back({photo.smiles, smileWindows(scene, face->rect, models.smiles)});
        return view;
    });

    constexpr int kStep = static_cast<int>(kScoreUnit / 4);
    constexpr int kFurthest = 32 * kStep;
    Margins best;
    double bestAgreement = 0;
    for (int search = 0; search <= kFurthest; search += kStep) {
        for (int check = 0; check <= kFurthest; check += kStep) {
            if (const double share = agreement(views, {search, check}); share > bestAgreement) {
                bestAgreement = share;
                best = {search, check};
            }
        }
    }
    models.smiles.MD_SDHaar.stages.back().threshold += best.search;
    models.smiles.MD_SDBHL.stages.back().threshold += best.check;
    models.smiles.MD_SDSHL.stages.back().threshold += best.check;
    std::clog << "Smile thresholds raised by " << best.search << " and " << best.check << ": " << bestAgreement
              << " of " << views.size() << " tuning views agree\n";
}

}  // namespace train
