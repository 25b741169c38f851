#include "Families.h"

#include "vision/face/BlockCascade.h"
#include "vision/face/HaarCascade.h"

#include <numeric>

namespace train {
namespace {

using face::Box;
using face::kFaceWindow;

Box boxOf(int x, int y, int width, int height) {
    return {std::uint8_t(x), std::uint8_t(y), std::uint8_t(width), std::uint8_t(height)};
}

/// A box anywhere in the window that divides into `cells`. Small ones are likelier.
Box randomBox(face::Size cells, face::Size window, cv::RNG& random) {
    const auto length = [&](int count, int room) {
        return count * (1 + static_cast<int>(room / count * std::pow(random.uniform(0.0, 0.999), 1.5)));
    };
    const int width = length(cells.width, window.width);
    const int height = length(cells.height, window.height);
    const int x = random.uniform(0, window.width - width + 1);
    const int y = random.uniform(0, window.height - height + 1);
    return boxOf(x, y, width, height);
}

class Patterns : public Family {
public:
    explicit Patterns(face::PatternModel& model) : model_(model) {}

    /// Patterns that differ in one bit are similar.
    void smooth(Histogram& histogram) const override {
        constexpr float kShare = 0.08f;
        for (int bit = 1; bit < kMaxBins; bit *= 2) {
            const Histogram before = histogram;
            for (int code = 0; code < kMaxBins; ++code) {
                histogram[code].add(before[code ^ bit], kShare);
                histogram[code].add(before[code], -kShare);
            }
        }
    }

    void adopt(int feature, const Votes& votes) override {
        model_.features.push_back({places_[feature].box, places_[feature].orient, votes});
    }

protected:
    struct Place {
        Box box;
        std::int16_t orient = 0;
    };
    std::vector<Place> places_;

private:
    face::PatternModel& model_;
};

class PixelPatterns : public Patterns {
public:
    PixelPatterns(face::PatternModel& model, int spacing) : Patterns(model) {
        for (int y = 0; y + 3 <= kFaceWindow.height; y += spacing) {
            for (int x = 0; x + 3 <= kFaceWindow.width; x += spacing)
                places_.push_back({boxOf(x, y, 3, 3)});
        }
    }

    /// There are so few that all are tried.
    std::vector<int> draw(int, std::span<const Patch* const>, cv::RNG&) override {
        std::vector<int> all(places_.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }

    void measure(const Patch& patch, std::span<const int> features, std::uint8_t* bins,
                 std::size_t stride) const override {
        std::array<std::uint8_t, kFaceWindow.width * kFaceWindow.height> codes;
        face::computeCodes(patch.view(kFaceWindow), kFaceWindow.width, codes);
        for (std::size_t i = 0; i < features.size(); ++i) {
            const Box& box = places_[features[i]].box;
            bins[i * stride] = codes[box.y * kFaceWindow.width + box.x];
        }
    }
};

class BlockPatterns : public Patterns {
public:
    using SumsOf = face::BlockSums (*)(const face::GreyView&);

    BlockPatterns(face::PatternModel& model, face::Size base, SumsOf sumsOf, int tables)
        : Patterns(model), base_(base), sumsOf_(sumsOf), tables_(tables) {}

    std::vector<int> draw(int count, std::span<const Patch* const>, cv::RNG& random) override {
        std::vector<int> drawn(count);
        for (int& feature : drawn) {
            feature = static_cast<int>(places_.size());
            const Place place{randomBox({3, 3}, base_, random), static_cast<std::int16_t>(random(tables_))};
            places_.push_back(place);
            grids_.emplace_back(face::PatternFeature{place.box, place.orient}, base_);
        }
        return drawn;
    }

    void measure(const Patch& patch, std::span<const int> features, std::uint8_t* bins,
                 std::size_t stride) const override {
        const face::BlockSums sums = sumsOf_(patch.view(base_));
        for (std::size_t i = 0; i < features.size(); ++i)
            bins[i * stride] = grids_[features[i]].codeIn(sums);
    }

private:
    face::Size base_;
    SumsOf sumsOf_;
    int tables_;
    std::vector<face::BlockGrid> grids_;
};

/// A Haar feature as a grid of equal cells, and the cells that its box `b` covers.
struct Shape {
    face::Size cells;
    face::Rect inner;
};

constexpr Shape kShapes[] = {
    {{2, 1}, {1, 0, 1, 1}}, {{1, 2}, {0, 1, 1, 1}},                                                  // edges
    {{3, 1}, {1, 0, 1, 1}}, {{1, 3}, {0, 1, 1, 1}}, {{4, 1}, {1, 0, 2, 1}}, {{1, 4}, {0, 1, 1, 2}},  // lines
    {{2, 2}, {0, 0, 1, 1}}, {{2, 2}, {1, 0, 1, 1}}, {{2, 2}, {0, 1, 1, 1}}, {{2, 2}, {1, 1, 1, 1}},  // corners
    {{3, 2}, {1, 0, 1, 1}}, {{3, 2}, {1, 1, 1, 1}}, {{2, 3}, {0, 1, 1, 1}}, {{2, 3}, {1, 1, 1, 1}},  // line ends
    {{3, 3}, {1, 1, 1, 1}},                                                                          // a spot
};

/// Bin 0 is for values below the feature's range and the last for those above it.
class HaarFeatures : public Family {
public:
    HaarFeatures(face::HaarModel& model, face::Size base) : model_(model), base_(base) {}

    std::vector<int> draw(int count, std::span<const Patch* const> examples, cv::RNG& random) override {
        std::vector<face::BlockSums> sums;
        for (const Patch* patch : examples)
            sums.push_back(face::greySums(patch->view(base_)));

        std::vector<int> drawn(count);
        std::vector<int> values(examples.size());
        for (int& number : drawn) {
            number = static_cast<int>(features_.size());
            face::HaarFeature& feature = features_.emplace_back(randomFeature(random));
            scaled_.push_back(face::g_ToDifferentScale(feature, base_, {}, base_.width + 1));
            for (std::size_t i = 0; i < examples.size(); ++i)
                values[i] = windowOf(*examples[i], sums[i]).valueOf(scaled_.back());
            spreadBins(feature, values);
        }
        return drawn;
    }

    void measure(const Patch& patch, std::span<const int> features, std::uint8_t* bins,
                 std::size_t stride) const override {
        const face::BlockSums sums = face::greySums(patch.view(base_));
        const face::HaarWindow window = windowOf(patch, sums);
        for (std::size_t i = 0; i < features.size(); ++i) {
            const face::HaarFeature& feature = features_[features[i]];
            const int bin = (window.valueOf(scaled_[features[i]]) - feature.low) >> feature.binShift;
            bins[i * stride] = static_cast<std::uint8_t>(std::clamp(bin + 1, 0, kBins + 1));
        }
    }

    void smooth(Histogram& histogram) const override {
        constexpr int kPasses = 3;
        for (int pass = 0; pass < kPasses; ++pass) {
            const Histogram before = histogram;
            for (int bin = 0; bin <= kBins + 1; ++bin) {
                histogram[bin].add(before[bin], -0.5f);
                histogram[bin].add(before[std::max(bin - 1, 0)], 0.25f);
                histogram[bin].add(before[std::min(bin + 1, kBins + 1)], 0.25f);
            }
        }
    }

    void adopt(int number, const Votes& votes) override {
        face::HaarFeature& feature = model_.features.emplace_back(features_[number]);
        feature.alphaBelow = votes[0];
        feature.alphaAbove = votes[kBins + 1];
        feature.firstBin = static_cast<std::int32_t>(model_.bins.size());
        model_.bins.insert(model_.bins.end(), &votes[1], &votes[kBins + 1]);
    }

private:
    static constexpr int kBins = 32;

    face::HaarWindow windowOf(const Patch& patch, const face::BlockSums& sums) const {
        return {sums.data(), base_.width + 1, base_.width, patch.deviation};
    }

    face::HaarFeature randomFeature(cv::RNG& random) const {
        const auto& [cells, inner] = kShapes[random(std::size(kShapes))];
        const Box a = randomBox(cells, base_, random);
        const int cellWidth = a.width / cells.width;
        const int cellHeight = a.height / cells.height;
        return {.a = a,
                .b = boxOf(a.x + inner.x * cellWidth, a.y + inner.y * cellHeight, inner.width * cellWidth,
                           inner.height * cellHeight),
                .weight = static_cast<std::int16_t>(1024 * cells.width * cells.height / face::area(inner))};
    }

    /// The narrowest bins that cover all but the outliers.
    static void spreadBins(face::HaarFeature& feature, std::vector<int>& values) {
        std::ranges::sort(values);
        const std::size_t outliers = values.size() / 50;
        const int least = values[outliers];
        const int most = values[values.size() - 1 - outliers];
        while ((kBins << feature.binShift) < most - least)
            ++feature.binShift;
        feature.low = (least + most - (kBins << feature.binShift)) / 2;
        feature.high = feature.low + (kBins << feature.binShift);
    }

    face::HaarModel& model_;
    face::Size base_;
    std::vector<face::HaarFeature> features_;
    std::vector<face::ScaledFeature> scaled_;
};

}  // namespace

std::unique_ptr<Family> pixelPatterns(face::PatternModel& model, int spacing) {
    return std::make_unique<PixelPatterns>(model, spacing);
}

std::unique_ptr<Family> greyPatterns(face::PatternModel& model) {
    return std::make_unique<BlockPatterns>(model, kFaceWindow, face::greySums, 1);
}

std::unique_ptr<Family> gradientPatterns(face::PatternModel& model) {
    return std::make_unique<BlockPatterns>(model, face::kSmileWindow, face::g_IntergalHOG, face::kGradientBins);
}

std::unique_ptr<Family> haarFeatures(face::HaarModel& model, face::Size base) {
    return std::make_unique<HaarFeatures>(model, base);
}

}  // namespace train
