#include "Sampling.h"

#include "Parallel.h"
#include "Scene.h"
#include "vision/face/Pipeline.h"

namespace train {
namespace {

using face::kFaceWindow;
using face::kSmileWindow;
using face::Rect;

constexpr int kPatchesPerCloseUp = 2;
constexpr std::size_t kPatchesPerFrame = 100;

/// How far a window may miss: by a share of its width, and by a factor in size.
struct Slack {
    double shift;
    double scale;
};
constexpr Slack kExact{0, 1};
constexpr Slack kFaceSlack{0.055, 1.12};
constexpr Slack kSmileSlack{0.065, 1.13};
constexpr Slack kNeutralSlack{0.11, 1.22};

/// A window that shares less than this with the right one is a wrong one.
constexpr double kMisplacedOverlap = 0.4;

Rect windowAround(cv::Point2d centre, double width, face::Size base, Slack slack, cv::RNG& random) {
    centre.x += width * random.uniform(-slack.shift, slack.shift);
    centre.y += width * random.uniform(-slack.shift, slack.shift);
    const int across = std::max(base.width, cvRound(width * logUniform(1 / slack.scale, slack.scale, random)));
    const int down = (across * base.height + base.width - 1) / base.width;
    return {cvRound(centre.x - across / 2.0), cvRound(centre.y - down / 2.0), across, down};
}

/// `drop` is in sizes of the mark.
cv::Point2d belowCentre(const Mark& mark, double drop) {
    return mark.centre + cv::Point2d(-std::sin(mark.tilt), std::cos(mark.tilt)) * (drop * mark.size);
}

/// The marks cut off the chin and the outline of the head, which tell much about a turned or dimly lit face.
Rect faceWindow(const Mark& mark, Slack slack, cv::RNG& random) {
    constexpr double kWidth = 1.12;
    constexpr double kDrop = 0.04;
    return windowAround(belowCentre(mark, kDrop), kWidth * mark.size, kFaceWindow, slack, random);
}

/// Wide enough that the smile search, which starts at 2/3 of the face, meets it at two or three scales.
Rect smileWindow(const Mark& mark, Slack slack, cv::RNG& random) {
    constexpr double kWidth = 0.87;
    constexpr double kDrop = 0.22;
    return windowAround(belowCentre(mark, kDrop), kWidth * mark.size, kSmileWindow, slack, random);
}

Rect anyWindow(const Scene& scene, double width, face::Size base, cv::RNG& random) {
    Rect window = windowAround({}, width, base, kExact, random);
    window.x = random.uniform(0, scene.grey.cols - window.width);
    window.y = random.uniform(0, scene.grey.rows - window.height);
    return window;
}

bool misses(const Rect& window, const Rect& right) {
    const int shared = face::intersectionArea(window, right);
    return shared < kMisplacedOverlap * (face::area(window) + face::area(right) - shared);
}

/// Cuts patches from one scene with the engine's own reductions.
class Cutter {
public:
    Cutter(const Scene& scene, const Photo& photo, face::Size base, Reduction reduction = Reduction::Averaged)
        : picture_(scene.view()), sums_(face::Integrals::entriesFor(picture_.size)), squares_(sums_.size()),
          base_(base), reduction_(reduction), fold_(photo.number % 2) {
        face::g_IntegralImage(picture_, integrals());
    }

    face::Integrals integrals() { return {picture_.size, sums_, squares_}; }

    /// Ignores a window that leaves the scene.
    void cut(const Rect& window) {
        if (face::clamped(window, picture_.size) != window)
            return;
        Patch& patch = patches_.emplace_back();
        patch.deviation = static_cast<std::uint8_t>(face::standardDeviation(integrals(), window));
        patch.fold = fold_;
        switch (reduction_) {
        case Reduction::Nearest:
            face::g_ReSize1(picture_.part(window), face::Scale::ratio(window.width, base_.width), base_, patch.pixels);
            break;
        case Reduction::Interpolated: face::interpolateRows(picture_.part(window), base_, patch.pixels); break;
        case Reduction::Averaged: face::reduceWindow(picture_, window, base_, patch.pixels); break;
        }
    }

    const Patches& patches() const { return patches_; }

private:
    face::GreyView picture_;
    std::vector<std::uint32_t> sums_;
    std::vector<std::uint64_t> squares_;
    face::Size base_;
    Reduction reduction_;
    std::uint8_t fold_;
    Patches patches_;
};

/// Joins what `job(photo, random)` gives for `count` photographs, going round them as often as it takes.
Patches fromPhotos(const Photos& photos, int count, cv::RNG& random, auto job) {
    return gather(count, random, [&](int index, cv::RNG& own) { return job(photos[index % photos.size()], own); });
}

Photos only(Photos photos, auto wanted) {
    std::erase_if(photos, std::not_fn(wanted));
    return photos;
}

Scene smileCloseUp(const Photo& photo, cv::RNG& random) {
    return closeUp(photo, logUniform(50, 125, random), random);
}

}  // namespace

Patches facePatches(const Photos& photos, int scenes, Reduction reduction, const std::function<bool(double)>& wanted,
                    cv::RNG& random) {
    const Photos usable = only(photos, [&](const Photo& photo) { return wanted(photo.yaw) || wanted(-photo.yaw); });
    return fromPhotos(usable, scenes, random, [&](const Photo& photo, cv::RNG& own) {
        const Scene scene = closeUp(photo, logUniform(29, 100, own), own);
        Cutter cutter(scene, photo, kFaceWindow, reduction);
        for (int i = 0; i < kPatchesPerCloseUp && wanted(scene.yaw); ++i)
            cutter.cut(faceWindow(scene.face, kFaceSlack, own));
        return cutter.patches();
    });
}

Patches clutterPatches(const Photos& photos, const std::vector<cv::Mat1b>& scenery, int scenes, Reduction reduction,
                       cv::RNG& random) {
    return fromPhotos(photos, scenes, random, [&](const Photo& photo, cv::RNG& own) {
        const Scene scene = clutter(photo, scenery, own);
        const Rect face = faceWindow(scene.face, kExact, own);
        Cutter cutter(scene, photo, kFaceWindow, reduction);
        while (cutter.patches().size() < 2 * kPatchesPerFrame) {
            // The search meets far more small windows than large ones.
            const double width = logUniform(30, logUniform(31, 200, own), own);
            if (const Rect window = anyWindow(scene, width, kFaceWindow, own); misses(window, face))
                cutter.cut(window);
        }
        return cutter.patches();
    });
}

Patches falseFaces(const Photos& photos, const std::vector<cv::Mat1b>& scenery, int scenes,
                   const face::FaceModels& models, int stages, cv::RNG& random) {
    constexpr ZQFDParam kParam{kFrame.width, kFrame.height};
    constexpr std::size_t kSearchBytes = 512 << 10;
    std::vector<std::uint8_t> tables(kSearchBytes);
    face::Arena tablesArena(tables);
    const face::HaarCascade verification(tablesArena, models.MD_Haar, stages,
                                         face::faceScales(kParam, ZQFDMode::Video));

    return fromPhotos(photos, scenes, random, [&](const Photo& photo, cv::RNG& own) {
        const Scene scene = clutter(photo, scenery, own);
        const Rect face = faceWindow(scene.face, kExact, own);
        Cutter cutter(scene, photo, kFaceWindow);
        std::vector<std::uint8_t> buffer(kSearchBytes);
        face::Arena arena(buffer);
        face::CandidateSearch search(arena, kParam, ZQFDMode::Video, models);

        std::vector<Rect> mistakes;
        for (const face::Candidate& candidate : search.ZQ_LBPDectectVideo(scene.view())) {
            const Rect window = verification.windowAt(candidate);
            if (misses(window, face) && verification.g_CascadeClassifierEval(cutter.integrals(), candidate))
                mistakes.push_back(window);
        }
        shuffle(mistakes, own);
        mistakes.resize(std::min(mistakes.size(), kPatchesPerFrame));
        for (const Rect& window : mistakes)
            cutter.cut(window);
        return cutter.patches();
    });
}

Patches smilePatches(const Photos& photos, int scenes, cv::RNG& random) {
    return fromPhotos(only(photos, &Photo::smiles), scenes, random, [](const Photo& photo, cv::RNG& own) {
        const Scene scene = smileCloseUp(photo, own);
        Cutter cutter(scene, photo, kSmileWindow);
        for (int i = 0; i < kPatchesPerCloseUp; ++i)
            cutter.cut(smileWindow(scene.face, kSmileSlack, own));
        return cutter.patches();
    });
}

Patches falseSmiles(const Photos& photos, int scenes, cv::RNG& random) {
    return fromPhotos(photos, scenes, random, [](const Photo& photo, cv::RNG& own) {
        const Scene scene = smileCloseUp(photo, own);
        const Rect mouth = smileWindow(scene.face, kExact, own);
        Cutter cutter(scene, photo, kSmileWindow);
        for (int i = 0; i < kPatchesPerCloseUp; ++i) {
            if (!photo.smiles) {
                cutter.cut(smileWindow(scene.face, kSmileSlack, own));
                cutter.cut(smileWindow(scene.face, kNeutralSlack, own));
            }
            const Rect window = anyWindow(scene, scene.face.size * logUniform(0.7, 1.4, own), kSmileWindow, own);
            if (!photo.smiles || misses(window, mouth))
                cutter.cut(window);
        }
        return cutter.patches();
    });
}

}  // namespace train
