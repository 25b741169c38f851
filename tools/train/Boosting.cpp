#include "Boosting.h"

#include "Parallel.h"

#include <cfloat>
#include <iostream>
#include <numeric>

namespace train {
namespace {

constexpr std::size_t kNegativesPerStage = 60000;
/// Each batch screens many features on few samples, and then picks a few of the best on all of them.
constexpr int kScreenedFeatures = 2500;
constexpr std::size_t kScreeningSamples = 8000;
constexpr std::size_t kShortlist = 240;
constexpr int kRoundsPerBatch = 8;

struct Sample {
    const Patch* patch = nullptr;
    int score = 0;
};
using Samples = std::vector<Sample>;

Samples samplesOf(const Patches& patches) {
    Samples samples;
    for (const Patch& patch : patches)
        samples.push_back({&patch});
    return samples;
}

/// The score that `count` of the samples reach.
int scoreReachedBy(std::size_t count, Samples samples) {
    const auto last = samples.begin() + std::clamp<std::size_t>(count, 1, samples.size()) - 1;
    std::ranges::nth_element(samples, last, std::greater(), &Sample::score);
    return last->score;
}

/// The bin of each of some samples, for each of some features.
class BinTable {
public:
    BinTable(const Family& family, std::span<const int> features, const Samples& samples)
        : samples_(samples.size()), bins_(features.size() * samples_) {
        parallelFor(samples_, [&](int i) { family.measure(*samples[i].patch, features, &bins_[i], samples_); });
    }

    std::span<const std::uint8_t> of(std::size_t feature) const { return {&bins_[feature * samples_], samples_}; }
    std::size_t features() const { return bins_.size() / samples_; }

private:
    std::size_t samples_;
    std::vector<std::uint8_t> bins_;
};

/// What each sample asks of the next feature.
struct Residuals {
    std::vector<Evidence> evidence;
    std::vector<std::uint8_t> folds;

    std::array<Histogram, 2> byFold(std::span<const std::uint8_t> bins) const {
        std::array<Histogram, 2> histograms{};
        for (std::size_t i = 0; i < bins.size(); ++i)
            histograms[folds[i]][bins[i]].add(evidence[i]);
        return histograms;
    }
};

class Booster {
public:
    Booster(Family& family, const Recipe& recipe, const Examples& examples, cv::RNG& random)
        : family_(family), recipe_(recipe), random_(random), working_(samplesOf(examples.positives)),
          positives_(working_.size()), tuning_(samplesOf(examples.tuning)), tuningCount_(tuning_.size()),
          negatives_(samplesOf(examples.negatives)) {
        if (working_.empty() || tuning_.empty() || negatives_.empty())
            throw std::runtime_error("too few photographs to train " + std::string(recipe.name));
        shuffle(negatives_, random);
    }

    /// Adds a stage after which `hitRate` of the tuning positives are left.
    face::Stage addStage(int size, double hitRate) {
        working_.resize(positives_);
        std::copy_n(negatives_.begin(), std::min(negatives_.size(), kNegativesPerStage), std::back_inserter(working_));
        stageFeatures_.clear();
        stageVotes_.clear();
        for (int batches = (size + kRoundsPerBatch - 1) / kRoundsPerBatch; batches > 0; --batches)
            addBatch((size - static_cast<int>(stageFeatures_.size())) / batches);
        refitStage();
        for (std::size_t feature = 0; feature < stageFeatures_.size(); ++feature)
            family_.adopt(stageFeatures_[feature], stageVotes_[feature]);

        addStageVotes(tuning_);
        addStageVotes(negatives_);
        const int threshold = scoreReachedBy(static_cast<std::size_t>(hitRate * tuningCount_), tuning_);
        std::erase_if(tuning_, [&](const Sample& sample) { return sample.score < threshold; });
        // When few negatives pass, the nearest misses stay too: a handful would only be learnt by heart.
        const int cut = std::min(threshold, scoreReachedBy(kNegativesPerStage, negatives_));
        std::erase_if(negatives_, [&](const Sample& sample) { return sample.score < cut; });
        return {static_cast<std::int16_t>(size), cv::saturate_cast<std::int16_t>(threshold)};
    }

    std::size_t negativesReaching(int score) const {
        return std::ranges::count_if(negatives_, [score](const Sample& sample) { return sample.score >= score; });
    }

private:
    void addBatch(int rounds) {
        const std::vector<int> features = shortlist();
        const BinTable table(family_, features, working_);
        for (int round = 0; round < rounds; ++round) {
            const Residuals left = residuals();
            const std::vector<float> gain = gains(table, left);
            const std::size_t best = std::ranges::max_element(gain) - gain.begin();
            stageFeatures_.push_back(features[best]);
            improve(stageVotes_.emplace_back(), table.of(best), left);
        }
    }

    /// A cascade has few features, so each gets to adjust to those that were chosen after it.
    void refitStage() {
        const BinTable table(family_, stageFeatures_, working_);
        for (int sweep = 0; sweep < recipe_.refits; ++sweep) {
            for (std::size_t feature = 0; feature < stageFeatures_.size(); ++feature)
                improve(stageVotes_[feature], table.of(feature), residuals());
        }
    }

    /// Both classes weigh the same. The bias that balances them is never stored, since the thresholds absorb it.
    Residuals residuals() {
        constexpr int kBiasSteps = 3;
        const float negativeWeight = static_cast<float>(positives_) / (working_.size() - positives_);
        Residuals result{std::vector<Evidence>(working_.size()), {}};
        for (int step = 0; step < kBiasSteps; ++step) {
            Evidence total;
            for (std::size_t i = 0; i < working_.size(); ++i) {
                const float belief = 1 / (1 + std::exp(-bias_ - working_[i].score / kScoreUnit));
                const float weight = i < positives_ ? 1 : negativeWeight;
                result.evidence[i] = {weight * ((i < positives_) - belief), weight * belief * (1 - belief)};
                total.add(result.evidence[i]);
            }
            bias_ += std::clamp(total.slope / total.curvature, -1.f, 1.f);
        }
        for (const Sample& sample : working_)
            result.folds.push_back(sample.patch->fold);
        return result;
    }

    /// The best of many new features, judged on samples drawn in proportion to how wrong they are.
    std::vector<int> shortlist() {
        const Residuals all = residuals();
        double total = 0;
        for (const Evidence& evidence : all.evidence)
            total += std::abs(evidence.slope);
        Samples few;
        Residuals left;
        for (std::size_t i = 0; i < working_.size(); ++i) {
            const double chance = std::min(1.0, kScreeningSamples * std::abs(all.evidence[i].slope) / total);
            if (random_.uniform(0.0, 1.0) < chance) {
                few.push_back(working_[i]);
                left.evidence.emplace_back().add(all.evidence[i], static_cast<float>(1 / chance));
                left.folds.push_back(all.folds[i]);
            }
        }

        std::vector<const Patch*> examples(200);
        std::ranges::generate(examples, [&] { return few[random_(static_cast<unsigned>(few.size()))].patch; });
        const std::vector<int> features = family_.draw(kScreenedFeatures, examples, random_);
        const std::vector<float> gain = gains(BinTable(family_, features, few), left);
        std::vector<int> best(features.size());
        std::iota(best.begin(), best.end(), 0);
        std::ranges::stable_sort(best, std::greater(), [&](int index) { return gain[index]; });
        best.resize(std::min(best.size(), kShortlist));
        std::ranges::transform(best, best.begin(), [&](int index) { return features[index]; });
        return best;
    }

    /// A damped Newton step for each bin, in log odds.
    std::array<float, kMaxBins> steps(Histogram histogram) const {
        constexpr float kDamping = 0.002f;
        constexpr float kLongestStep = 3;
        family_.smooth(histogram);
        Evidence total;
        for (const Evidence& bin : histogram)
            total.add(bin);
        const float damping = kDamping * total.curvature + FLT_EPSILON;
        std::array<float, kMaxBins> result;
        std::ranges::transform(histogram, result.begin(), [&](const Evidence& bin) {
            return float(recipe_.learningRate) *
                   std::clamp(bin.slope / (bin.curvature + damping), -kLongestStep, kLongestStep);
        });
        return result;
    }

    /// How much each feature lowers the loss of one half of the people when it is fitted to the other half. Judged
    /// on its own people, the feature that best remembers them would win.
    std::vector<float> gains(const BinTable& table, const Residuals& left) const {
        std::vector<float> result(table.features());
        parallelFor(result.size(), [&](int feature) {
            const std::array<Histogram, 2> folds = left.byFold(table.of(feature));
            for (const int fold : {0, 1}) {
                const std::array<float, kMaxBins> step = steps(folds[1 - fold]);
                for (int bin = 0; bin < kMaxBins; ++bin)
                    result[feature] +=
                        step[bin] * (folds[fold][bin].slope - step[bin] * folds[fold][bin].curvature / 2);
            }
        });
        return result;
    }

    /// Moves a feature's votes, and with them the scores, one step toward what is left to learn.
    void improve(Votes& votes, std::span<const std::uint8_t> bins, const Residuals& left) {
        auto [both, second] = left.byFold(bins);
        for (int bin = 0; bin < kMaxBins; ++bin)
            both[bin].add(second[bin]);
        const std::array<float, kMaxBins> step = steps(both);
        const Votes before = votes;
        for (int bin = 0; bin < kMaxBins; ++bin)
            votes[bin] = cv::saturate_cast<std::int16_t>(votes[bin] + step[bin] * kScoreUnit);
        for (std::size_t i = 0; i < working_.size(); ++i)
            working_[i].score += votes[bins[i]] - before[bins[i]];
    }

    void addStageVotes(Samples& samples) const {
        const BinTable table(family_, stageFeatures_, samples);
        for (std::size_t feature = 0; feature < stageFeatures_.size(); ++feature) {
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i].score += stageVotes_[feature][table.of(feature)[i]];
        }
    }

    Family& family_;
    const Recipe& recipe_;
    cv::RNG& random_;
    Samples working_;  ///< All positives, then this stage's negatives.
    std::size_t positives_;
    Samples tuning_;
    std::size_t tuningCount_;
    Samples negatives_;
    std::vector<int> stageFeatures_;
    std::vector<Votes> stageVotes_;
    float bias_ = 0;
};

}  // namespace

std::vector<face::Stage> boost(Family& family, const Recipe& recipe, const Examples& examples, cv::RNG& random) {
    Booster booster(family, recipe, examples, random);
    std::clog << recipe.name << ": " << examples.positives.size()
              << " positives; negatives left by stage: " << examples.negatives.size();
    std::vector<face::Stage> stages;
    for (const int size : recipe.stageSizes) {
        // The last stage knows most, so half of the positives that may be lost are left for it to choose.
        const double progress = (stages.size() + 1.0) / recipe.stageSizes.size();
        const double lost = (1 - recipe.hitRate) * (progress < 1 ? progress / 2 : 1);
        stages.push_back(booster.addStage(size, 1 - lost));
        std::clog << ' ' << booster.negativesReaching(stages.back().threshold);
    }
    std::clog << '\n';
    return stages;
}

}  // namespace train
