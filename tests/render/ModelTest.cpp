#include "platform/gl/Director.h"
#include "platform/gl/Node.h"
#include "platform/gl/RenderScope.h"
#include "platform/gl/TextureCache.h"
#include "render/REKCPUEffectData.h"
#include "render/REKEffectModel.h"
#include "render/REKGPUEffectData.h"
#include "render/RMKSprite.h"
#include "render/RVCategory.h"
#include "render/Still.h"
#include "support/gl/Engine.h"

#include <gmock/gmock.h>

#include <future>

namespace render {
namespace {

using test::meanDifference;

constexpr int kNegative = 14;
constexpr int kBlueTears = 72;
constexpr int kCrossProcess = 52;
constexpr int kLuminance = 126;
constexpr int kTunnel = 1032;
constexpr int kWhirl = 1035;

class Model : public testing::Test {
protected:
    Model() { test::startEngine(); }

    std::shared_ptr<REKEffectModel> modelOf(int id, Platform platform = Platform::GPU) const {
        return std::make_shared<REKEffectModel>(RVCategory::effectInfoWithEffectID(id), picture.size(), QPointF(1, 1),
                                                platform);
    }
    QImage through(const std::shared_ptr<REKEffectModel>& model) const { return renderStill(model, picture); }

    QImage picture = test::photographOfSize({160, 120});
};

TEST_F(Model, TakesOnlyItsOwnParametersAndOnlyRealChanges) {
    const auto model = modelOf(kTunnel, Platform::CPU);
    model->setScalar(0.2F);
    model->setDecolorInfo_SelectedColor({1, 2, 3, 4});
    model->setRadiusRatio(0.50005F);
    EXPECT_EQ(model->updateFlag(), 0U);
    EXPECT_EQ(model->scalar(), 1);

    model->setRadiusRatio(0.501F);
    model->setCenterLocation({0.5, 0.25});
    EXPECT_EQ(model->updateFlag(), RadiusRatio | Center);
    model->setEffectInfo(std::make_shared<REKEffectInfo>(*model->effectInfo()));
    EXPECT_EQ(model->radiusRatio(), 0.501F);
    model->setEffectInfo(RVCategory::effectInfoWithEffectID(133));
    EXPECT_EQ(model->radiusRatio(), 0.8F);
    EXPECT_EQ(model->updateFlag(), 0U);
}

TEST_F(Model, AChangedParameterReachesTheNextFrame) {
    const auto model = modelOf(kLuminance);
    EXPECT_GT(meanDifference(through(model), picture), 10);
    model->setScalar(1);
    EXPECT_EQ(through(model), picture);
    EXPECT_EQ(model->updateFlag(), 0U);
}

TEST_F(Model, LooksThatShareAProgramKeepTheirOwnUniforms) {
    const auto first = modelOf(kBlueTears);
    const QImage before = through(first);
    const auto second = modelOf(kCrossProcess);
    EXPECT_EQ(first->getProgram(), second->getProgram());
    EXPECT_NE(through(second), before);
    EXPECT_EQ(through(first), before);
}

TEST_F(Model, AShaderThatThePackLacksGivesNoProgramAndItsNameInTheLog) {
    const auto info = std::make_shared<REKEffectInfo>(*RVCategory::effectInfoWithEffectID(kNegative));
    info->shaderName = "absent.fsh";
    testing::internal::CaptureStderr();
    const auto model = std::make_shared<REKEffectModel>(info, picture.size());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("absent.fsh"));
    EXPECT_EQ(model->getProgram(), nullptr);
    EXPECT_EQ(model->gpuData()->uniformLoc(0), -1);
    EXPECT_TRUE(through(model).isNull());
}

TEST_F(Model, TiltShiftPassesThroughOnTheGpuAndBlursOnTheCpu) {
    EXPECT_EQ(through(modelOf(kNoEffectID)), picture);
    EXPECT_EQ(through(modelOf(effects::kTiltShiftId)), picture);

    const auto model = modelOf(effects::kTiltShiftId, Platform::CPU);
    EXPECT_EQ(model->getProgram(), nullptr);
    const QImage band = through(model);
    model->setTiltShiftInfo_IsUseCircle(1);
    model->setTiltShiftInfo_Position({20, 80});
    EXPECT_GT(meanDifference(through(model), band), 1);
    EXPECT_EQ(model->updateFlag(), 0U);
}

TEST_F(Model, DeformationMapsOfAPreviewServeALargerPhotoAndComeBackAfterAMemoryWarning) {
    const QImage photo = test::photographOfSize({640, 480});
    const auto whirled = [&] {
        const auto info = RVCategory::effectInfoWithEffectID(kWhirl);
        return renderStill(std::make_shared<REKEffectModel>(info, photo.size()), photo);
    };
    const auto mapSize = [] { return gl::TextureCache::shared().textureForKey("Whirl_texture1.key")->pixelSize(); };

    picture = test::photographOfSize({320, 240});
    modelOf(kWhirl);
    const QImage withSmallMaps = whirled();
    EXPECT_EQ(mapSize(), picture.size());
    gl::TextureCache::shared().removeUnusedTextures();
    const QImage withOwnMaps = whirled();
    EXPECT_EQ(mapSize(), photo.size());
    EXPECT_LT(meanDifference(withSmallMaps, withOwnMaps), 3);
    EXPECT_GT(meanDifference(withSmallMaps, photo), 15);
}

TEST_F(Model, AWorkerRendersAFullSizePhotoAndThePreviewGoesOn) {
    gl::Director& director = gl::Director::shared();
    QImage shown;
    director.surface().setPresenter([&](const QImage& frame) { shown = frame; });
    {
        const gl::RenderScope scope;
        director.surface().resize(picture.size());
        const auto sprite = std::make_shared<RMKSprite>(
            std::make_shared<gl::Texture>(picture.constBits(), gl::PixelFormat::BGRA8888, picture.size()));
        sprite->setModel(modelOf(kNegative));
        sprite->setAnchorPoint({0, 0});
        const auto scene = std::make_shared<gl::Scene>();
        scene->addChild(sprite);
        director.runWithScene(scene);
    }
    const auto drawPreview = [&] {
        if (const auto scope = gl::RenderScope::tryEnter())
            director.drawScene();
    };

    QImage photo = picture.scaled(3264, 2448);
    auto saved = std::async(std::launch::async, [&] {
        const auto info = RVCategory::effectInfoWithEffectID(kNegative);
        return renderStill(std::make_shared<REKEffectModel>(info, photo.size(), QPointF(1, 1), Platform::GPU, kFlipY),
                           photo);
    });
    while (saved.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        drawPreview();
    shown = {};
    drawPreview();

    photo.invertPixels();
    picture.invertPixels();
    EXPECT_TRUE(saved.get() == photo);
    EXPECT_EQ(shown, picture);
}

TEST(CpuEffectData, WorksOnACopyWhenAskedAndRefusesWhatItLacks) {
    QRgb pixel = 0xFF102030;
    REKCPUEffectData negative(kNegative, 1, 1, false);
    negative.setSourceImageData(&pixel);
    ASSERT_TRUE(negative.executeEffectOnCPU());
    EXPECT_EQ(pixel, 0xFF102030);
    EXPECT_EQ(*reinterpret_cast<QRgb*>(negative.getEffectedImage()), 0xFFEFDFCF);
    EXPECT_EQ(negative.mergeImage().aImage, nullptr);

    EXPECT_FALSE(REKCPUEffectData(kNegative, 0, 1, false).executeEffectOnCPU());
    EXPECT_FALSE(REKCPUEffectData(kNegative, 1, 1, true).executeEffectOnCPU());

    REKCPUEffectData merge(2076, 1, 1, false);
    merge.setSourceImageData(&pixel);
    merge.updateEffectMergeImage("absent.png");
    EXPECT_FALSE(merge.executeEffectOnCPU());
    merge.updateEffectMergeImage("effectCategoryLike.png");
    EXPECT_TRUE(merge.executeEffectOnCPU());
}

}  // namespace
}  // namespace render
