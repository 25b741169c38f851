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

    double frameSeconds(const REKEffectInfoPtr& effect) {
        sprite_->setModel(std::make_shared<REKEffectModel>(effect, kFrameSize));
        return bench::medianSeconds(kRuns, [this] {
            const gl::RenderScope scope;
            sprite_->texture()->updateWithData(frame_.constBits());
            director_.drawScene();
        });
    }

private:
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
        // The baseline is taken beside each look, so that a change in the machine's load meets both.
        baselines.push_back(preview.frameSeconds(none));
        ratios.push_back(preview.frameSeconds(look) / baselines.back());
        slowest = std::max(slowest, {ratios.back(), look->effectID});
    }
    bench::report("median", bench::median(ratios));
    bench::report("slowest", slowest.first);
    bench::report("slowest_id", slowest.second);
    bench::report("baseline_ms", 1000 * bench::median(baselines));
}

const bench::Suite kSuite("preview", run);

}  // namespace
