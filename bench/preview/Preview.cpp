// What each live look adds to a preview frame: its upload, drawing and read-back, over those of no effect.

#include "Bench.h"
#include "platform/gl/Director.h"
#include "platform/gl/RenderScope.h"
#include "platform/gl/Texture.h"
#include "render/REKEffectModel.h"
#include "render/RMKSprite.h"
#include "render/RVCategory.h"
#include "support/gl/Engine.h"

namespace {

constexpr QSize kFrameSize(1024, 768);
constexpr int kRuns = 7;

struct Comparison {
    double ratio;
    double baselineSeconds;
};

class Preview {
public:
    Preview() {
        test::startEngine();
        const gl::RenderScope scope;
        sprite_ =
            std::make_shared<RMKSprite>(std::make_shared<gl::Texture>(nullptr, gl::PixelFormat::BGRA8888, kFrameSize));
        sprite_->setAnchorPoint({0, 0});
        const auto scene = std::make_shared<gl::Scene>();
        scene->addChild(sprite_);
        director_.runWithScene(scene);
        director_.surface().resize(kFrameSize);
        director_.surface().setPresenter([](const QImage&) {});
    }

    /// The two take turns frame by frame, so that a change in the machine's load meets both.
    Comparison compare(const REKEffectInfoPtr& look, const REKEffectInfoPtr& baseline) {
        const auto lookModel = std::make_shared<REKEffectModel>(look, kFrameSize);
        const auto baselineModel = std::make_shared<REKEffectModel>(baseline, kFrameSize);
        frameSeconds(lookModel);  // the driver compiles a program at its first frame
        std::vector<double> baselines;
        std::vector<double> ratios;
        for (int run = 0; run < kRuns; ++run) {
            baselines.push_back(frameSeconds(baselineModel));
            ratios.push_back(frameSeconds(lookModel) / baselines.back());
        }
        return {bench::median(ratios), bench::median(baselines)};
    }

private:
    double frameSeconds(const std::shared_ptr<REKEffectModel>& model) {
        sprite_->setModel(model);
        return bench::seconds([this] {
            const gl::RenderScope scope;
            sprite_->texture()->updateWithData(frame_.constBits());
            director_.drawScene();
        });
    }

    gl::Director& director_ = gl::Director::shared();
    const QImage frame_ = test::photographOfSize(kFrameSize);
    std::shared_ptr<RMKSprite> sprite_;
};

void run() {
    Preview preview;
    const REKEffectInfoPtr none = RVCategory::effectInfoWithEffectID(render::kNoEffectID);
    std::vector<double> baselines;
    std::vector<double> ratios;
    std::pair<double, uint32_t> slowest;
    for (const auto& [id, look] : RVCategory::allEffects()) {
        if (!look->supportedGPU || look->shaderName == none->shaderName)
            continue;
        const Comparison comparison = preview.compare(look, none);
        baselines.push_back(comparison.baselineSeconds);
        ratios.push_back(comparison.ratio);
        slowest = std::max(slowest, {ratios.back(), look->effectID});
    }
    bench::report("preview.median", bench::median(ratios));
    bench::report("preview.slowest", slowest.first);
    bench::report("preview.slowest_id", slowest.second);
    bench::report("preview.baseline_ms", 1000 * bench::median(baselines));
}

const bench::Suite kSuite("preview", run);

}  // namespace
