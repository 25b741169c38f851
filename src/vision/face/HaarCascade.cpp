#include "vision/face/HaarCascade.h"

namespace face {
namespace {

/// From this width on the weights carry four more fraction bits.
constexpr int kLargeWindow = 76;
constexpr int kPositionStep = 2;

/// A feature along one axis. Its sides are whole numbers of a unit, which is scaled as one so that the boxes keep
/// their proportions.
struct Axis {
    Axis(int startA, int lengthA, int startB, int lengthB, Scale scale)
        : unit(std::min({lengthA, lengthB, startA == startB ? lengthA : startB - startA})),
          scaledUnit(scale.of(unit)), a{scale.of(startA), scaled(lengthA)}, b{a.start + scaled(startB - startA),
                                                                              scaled(lengthB)} {}

    int scaled(int length) const { return static_cast<int>(rounded(scaledUnit * length * reciprocal(unit), 15)); }

    struct Span {
        int start;
        int length;
    };
    int unit;
    int scaledUnit;
    Span a;
    Span b;
};

struct Weights {
    std::int64_t a;
    std::int64_t b;
};

/// `shrink` is the base area over the scaled area, with 30 fraction bits.
Weights smallWindowWeights(Size base, int weightB, std::int64_t shrink) {
    const std::int64_t perRow = reciprocal(base.height);
    const std::int64_t perColumn = reciprocal(base.width);
    const auto scaled = [&](std::int64_t weight) { return rounded(rounded(weight, 10) * rounded(shrink, 20), 10); };
    return {scaled(-perRow * perColumn), scaled(perRow * rounded(weightB * perColumn, 10))};
}

Weights largeWindowWeights(Size base, int weightB, std::int64_t shrink) {
    const std::int64_t perRow = reciprocal(base.height);
    const std::int64_t perColumn = reciprocal(base.width);
    const auto scaled = [&](std::int64_t weight) { return rounded(rounded(weight, 8) * rounded(shrink, 15), 15); };
    return {scaled(-4 * perRow * perColumn), scaled(perRow * rounded(weightB * perColumn, 8))};
}

}  // namespace

ScaledFeature g_ToDifferentScale(const HaarFeature& feature, Size base, Scale scale, int stride) {
    const Axis x(feature.a.x, feature.a.width, feature.b.x, feature.b.width, scale);
    const Axis y(feature.a.y, feature.a.height, feature.b.y, feature.b.height, scale);
    const std::int64_t shrink = std::int64_t{x.unit} * y.unit * reciprocal(x.scaledUnit) * reciprocal(y.scaledUnit);
    const Weights weights = scale.of(base.width) < kLargeWindow ? smallWindowWeights(base, feature.weight, shrink)
                                                                : largeWindowWeights(base, feature.weight, shrink);
    const auto part = [stride](Axis::Span across, Axis::Span down, std::int64_t weight) {
        return ScaledFeature::Part{down.start * stride + across.start, static_cast<std::int16_t>(across.length),
                                   static_cast<std::int16_t>(down.length), static_cast<std::int32_t>(weight)};
    };
    return {part(x.a, y.a, weights.a), part(x.b, y.b, weights.b)};
}

int standardDeviation(const Integrals& integrals, const Rect& window) {
    const int stride = integrals.stride();
    const int corner = window.y * stride + window.x;
    const std::int64_t sum = g_LBPArea(&integrals.sums[corner], stride, window.width, window.height);
    const auto squares = std::int64_t(g_LBPArea(&integrals.squares[corner], stride, window.width, window.height));
    const std::int64_t perPixel = rounded(reciprocal(window.width) * reciprocal(window.height), 5);
    const std::int64_t mean = (perPixel * (sum >> 5)) >> 15;
    const std::int64_t variance = rounded(((perPixel * rounded(squares, 10)) >> 5) - mean * mean, 10);
    return tab[std::clamp<std::int64_t>(variance, 0, std::ssize(tab) - 1)];
}

HaarWindow::HaarWindow(const std::uint32_t* corner, int stride, int width, int deviation)
    : corner_(corner), stride_(stride), gain_(reciprocal(deviation)), shift_(9 + (width < kLargeWindow ? 5 : 9)) {}

HaarCascade::HaarCascade(Arena& arena, const HaarModel& model, std::size_t stageCount, const ScaleLadder& scales)
    : model_(model), stages_(model.stages.data(), std::min(stageCount, model.stages.size())),
      levels_(arena.take<Level>(scales.count())), widths_(arena.take<int>(levels_.size())) {
    ZQ_HaarCascadeInit(arena, scales);
}

void HaarCascade::ZQ_HaarCascadeInit(Arena& arena, const ScaleLadder& scales) {
    const int stride = Integrals::strideFor(scales.picture);
    scales.forEach([&](int index, Scale scale) {
        const Size window = scale.of(scales.base);
        Level& level = levels_[index];
        level = {window, window, scale.of(kPositionStep), arena.take<ScaledFeature>(model_.features.size())};
        widths_[index] = window.width;
        auto scaled = level.features.begin();
        for (const HaarFeature& feature : model_.features) {
            *scaled = g_ToDifferentScale(feature, scales.base, scale, stride);
            level.reach.width = std::max(level.reach.width, scale.of(feature.a.x) + scaled->a.width);
            level.reach.height = std::max(level.reach.height, scale.of(feature.a.y) + scaled->a.height);
            ++scaled;
        }
    });
}

Rect HaarCascade::windowAt(const Candidate& candidate) const {
    const Size window = levels_[candidate.scaleIndex].window;
    return {candidate.corner.x, candidate.corner.y, window.width, window.height};
}

std::optional<int> HaarCascade::g_CascadeClassifierEval(const Integrals& integrals, const Candidate& candidate) const {
    const Level& level = levels_[candidate.scaleIndex];
    const auto [x, y] = candidate.corner;
    if (x + level.reach.width > integrals.size.width || y + level.reach.height > integrals.size.height)
        return std::nullopt;
    const HaarWindow window(&integrals.sums[y * integrals.stride() + x], integrals.stride(), level.window.width,
                            standardDeviation(integrals, windowAt(candidate)));
    return runCascade(stages_,
                      [&](int k) { return voteOf(model_, model_.features[k], window.valueOf(level.features[k])); });
}

Rects HaarCascade::ZQ_HaarDetect(const Integrals& integrals, std::span<const Candidate> candidates) const {
    Rects found;
    for (const Candidate& candidate : candidates) {
        if (!found.full() && g_CascadeClassifierEval(integrals, candidate))
            found.add(windowAt(candidate));
    }
    return found;
}

Rects HaarCascade::ZQ_HDInArea(const Integrals& integrals, const ScanArea& scan) const {
    Rects found;
    for (int index = 0; index < std::ssize(levels_); ++index) {
        const Level& level = levels_[index];
        if (level.window.width < scan.smallestWidth || level.window.width > scan.largestWidth)
            continue;
        for (int y = 0; y < scan.area.height - level.window.height; y += level.positionStep) {
            for (int x = 0; x < scan.area.width - level.window.width; x += level.positionStep) {
                const Candidate candidate{{scan.area.x + x, scan.area.y + y}, index};
                if (!found.full() && g_CascadeClassifierEval(integrals, candidate))
                    found.add(windowAt(candidate));
            }
        }
    }
    return found;
}

}  // namespace face
