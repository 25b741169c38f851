#include "support/gl/Engine.h"

#include "platform/gl/Context.h"
#include "platform/gl/Director.h"
#include "platform/gl/LabelAtlas.h"
#include "platform/gl/RenderScope.h"
#include "platform/gl/RenderTexture.h"
#include "platform/gl/Sprite.h"
#include "platform/gl/TextureCache.h"
#include "platform/gl/View.h"
#include "platform/image/Image.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <future>

namespace gl {
namespace {

using testing::ElementsAre;

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

using Pixels = std::vector<QRgb>;

/// Red and green above blue and white.
std::shared_ptr<Texture> quarters() {
    const Pixels pixels{kRed, kGreen, kBlue, kWhite};
    return std::make_shared<Texture>(pixels.data(), PixelFormat::BGRA8888, QSize(2, 2));
}

/// What the node draws, the top row first.
Pixels drawn(Node& node, QSize size) {
    const auto target = RenderTexture::create(size);
    QImage picture(size, QImage::Format_RGB32);
    target->begin();
    node.visit();
    target->readPixels(picture.bits(), PixelFormat::BGRA8888);
    target->end();
    picture.mirror();
    const auto* first = reinterpret_cast<const QRgb*>(picture.constBits());
    return {first, first + size.width() * size.height()};
}

Pixels drawn(const std::shared_ptr<Texture>& texture) {
    Sprite sprite(texture);
    sprite.setAnchorPoint({0, 0});
    return drawn(sprite, texture->pixelSize());
}

class Engine : public testing::Test {
protected:
    Engine() { test::startEngine(); }

    void runQuarters() {
        auto sprite = std::make_shared<Sprite>(quarters());
        sprite->setPosition({1, 1});
        auto scene = std::make_shared<Scene>();
        scene->addChild(sprite);
        director.runWithScene(scene);
    }

    Director& director = Director::shared();
};

TEST(Context, SaysClearlyThatThereIsNoDriver) {
    qputenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Context::create(), nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("OpenGL ES 2.0 is required"));
}

TEST_F(Engine, TheLockAdmitsOneThreadAndHandsOnTheContext) {
    const auto otherThreadDraws = [] {
        const auto draw = [] {
            const auto scope = RenderScope::tryEnter();
            return scope && drawn(quarters()).front() == kRed;
        };
        return std::async(std::launch::async, draw).get();
    };
    {
        const RenderScope scope;
        EXPECT_FALSE(otherThreadDraws());
        EXPECT_FALSE(RenderScope::tryEnter());
        EXPECT_FALSE(RenderScope::enterUnlessHeld());
        EXPECT_GE(queryLimits().maxTextureSize, 2048);
    }
    EXPECT_TRUE(otherThreadDraws());
}

TEST_F(Engine, NodesAreTurnedClockwiseFlippedAndLayered) {
    const RenderScope scope;
    Layer layer;
    const auto sprite = std::make_shared<Sprite>(quarters());
    sprite->setPosition({1, 1});
    layer.addChild(sprite, 5);
    EXPECT_THAT(drawn(layer, {2, 2}), ElementsAre(kRed, kGreen, kBlue, kWhite));
    sprite->setRotation(90);
    EXPECT_THAT(drawn(layer, {2, 2}), ElementsAre(kBlue, kRed, kWhite, kGreen));
    sprite->setRotation(0);
    sprite->setFlipY(true);
    EXPECT_THAT(drawn(layer, {2, 2}), ElementsAre(kBlue, kWhite, kRed, kGreen));

    const auto cover = std::make_shared<Sprite>(quarters());
    cover->setPosition({1, 1});
    cover->setColor(Qt::red);
    layer.addChild(cover, 4);
    EXPECT_THAT(drawn(layer, {2, 2}), ElementsAre(kBlue, kWhite, kRed, kGreen));
    layer.addChild(cover, 5);
    EXPECT_THAT(drawn(layer, {2, 2}), ElementsAre(kRed, kBlack, kBlack, kRed));
    EXPECT_EQ(layer.children().size(), 2U);
}

TEST_F(Engine, ZoomAndFlipMoveOnlyThePicturesCoordinates) {
    const RenderScope scope;
    Sprite sprite(std::make_shared<Texture>(nullptr, PixelFormat::BGRA8888, QSize(1280, 720)), true);
    sprite.setTexScaleRatioToCenter({2, 2});
    EXPECT_EQ(sprite.posTexTexQuad().bl.texCoords0, (TexCoords{0.25, 0.75}));
    EXPECT_EQ(sprite.posTexTexQuad().tr.texCoords0, (TexCoords{0.75, 0.25}));

    sprite.setTexScaleRatioToCenter({0, 0.5});
    sprite.setFlipX(true);
    const EffectVertex corner = sprite.posTexTexQuad().tr;
    EXPECT_EQ(corner.texCoords0, (TexCoords{0.25, -0.5}));
    EXPECT_EQ(corner.texCoords1, (TexCoords{1, 0}));
    EXPECT_THAT(corner.vertices, ElementsAre(1280, 720, 0));
}

TEST_F(Engine, TexturesTakePaddedRowsAndOtherFormats) {
    const RenderScope scope;
    const Pixels padded{kRed, kGreen, kWhite, kBlue, kRed, kWhite};
    const auto texture = std::make_shared<Texture>(padded.data(), 12, PixelFormat::BGRA8888, QSize(2, 2), QSizeF(2, 2));
    EXPECT_THAT(drawn(texture), ElementsAre(kRed, kGreen, kBlue, kRed));
    texture->updateWithData(padded.data() + 1, 12);
    EXPECT_THAT(drawn(texture), ElementsAre(kGreen, kWhite, kRed, kWhite));

    const uint8_t oddRows[] = {255, 0, 0, 0, 0, 255};
    EXPECT_THAT(drawn(std::make_shared<Texture>(oddRows, PixelFormat::RGB888, QSize(1, 2))), ElementsAre(kRed, kBlue));
    const auto picture = image::Image::fromPixels(padded.data(), {3, 1});
    EXPECT_THAT(drawn(Texture::withImage(picture, PixelFormat::RGBA4444)), ElementsAre(kRed, kGreen, kWhite));
    EXPECT_THROW(Texture(oddRows, PixelFormat::I8, QSize(1, 1)), std::invalid_argument);
}

TEST_F(Engine, OnlyAnOwnerDeletesATextureEvenIfItDiesWithoutTheContext) {
    std::shared_ptr<Texture> owner;
    {
        const RenderScope scope;
        owner = std::make_shared<Texture>(nullptr, PixelFormat::RGBA8888, QSize(2, 2));
        Sprite sprite(quarters());
        sprite.setAnchorPoint({0, 0});
        const auto target = RenderTexture::createRenderTextureWithRawOutterTexture(owner->name(), {2, 2});
        target->begin();
        sprite.visit();
        target->end();
        target->setPosition({1, 1});
        EXPECT_THAT(drawn(*target, {2, 2}), ElementsAre(kRed, kGreen, kBlue, kWhite));
    }
    const unsigned name = owner->name();
    const auto isAlive = [name] {
        const RenderScope scope;
        return glIsTexture(name);
    };
    EXPECT_TRUE(isAlive());
    owner.reset();
    EXPECT_FALSE(isAlive());
}

TEST_F(Engine, ATargetBeyondTheDriversLimitIsRefused) {
    const RenderScope scope;
    EXPECT_EQ(RenderTexture::create({queryLimits().maxTextureSize + 1, 1}), nullptr);
}

TEST_F(Engine, TheCacheReplacesAndDropsOnlyWhatIsUnused) {
    const RenderScope scope;
    TextureCache& cache = TextureCache::shared();
    const auto held = quarters();
    cache.addTexture2D(quarters(), "frame");
    cache.addTexture2D(held, "frame");
    cache.addTexture2D(nullptr, "frame");
    cache.addTexture2D(quarters(), "unused");
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("frame"), held);
    EXPECT_EQ(cache.textureForKey("unused"), nullptr);
}

TEST_F(Engine, ALabelPrintsCellsOfItsMapAndLeavesGapsForTheRest) {
    const RenderScope scope;
    TextureCache::shared().addTexture2D(quarters(), "map.png");
    LabelAtlas label("/x.", "map.png", {1, 2}, '.');
    EXPECT_EQ(label.contentSize(), QSizeF(3, 2));
    EXPECT_THAT(drawn(label, {3, 2}), ElementsAre(kGreen, kBlack, kRed, kWhite, kBlack, kBlue));
    label.setFlipY(true);
    EXPECT_THAT(drawn(label, {3, 2}), ElementsAre(kWhite, kBlack, kBlue, kGreen, kBlack, kRed));
}

TEST_F(Engine, AFrameIsReadBottomRowFirstAndPresentedUpright) {
    const RenderScope scope;
    std::vector<QImage> presented;
    director.surface().resize({2, 2});
    director.surface().setPresenter([&](const QImage& frame) { presented.push_back(frame); });
    Pixels buffer(4, 7);
    EXPECT_FALSE(director.drawSceneAndReadPixels(buffer.data()));
    EXPECT_THAT(buffer, testing::Each(7));

    runQuarters();
    EXPECT_TRUE(director.drawSceneAndReadPixels(buffer.data()));
    EXPECT_THAT(buffer, ElementsAre(kBlue, kWhite, kRed, kGreen));
    director.drawScene();
    director.setApplicationStateActive(false);
    director.drawScene();
    ASSERT_EQ(presented.size(), 2U);
    EXPECT_EQ(presented[0].pixel(1, 0), kGreen);
    EXPECT_EQ(presented[0], presented[1]);

    director.cleanCurrentScene();
    director.drawScene();
    EXPECT_EQ(director.totalFrames(), 3U);
}

TEST_F(Engine, TheViewShowsTheFramesAndResizesTheSurfaceAtItsLayout) {
    const auto view = View::create({0, 0, 2, 2}, director.context());
    director.setView(view);
    {
        const RenderScope scope;
        runQuarters();
        director.drawScene();
        EXPECT_EQ(view->contents().bitmap().pixel(1, 0), kGreen);
        view->setBounds({0, 0, 4, 3});
        EXPECT_EQ(director.winSizeInPixels(), QSize(2, 2));
    }
    view->layoutIfNeeded();
    EXPECT_EQ(view->contents().pixelSize(), QSize(4, 3));
    EXPECT_EQ(view->contents().bitmap().pixel(0, 2), kBlue);
    EXPECT_EQ(view->contents().bitmap().pixel(3, 0), kBlack);
}

TEST_F(Engine, SkippingDrawsTheSecondOfEveryThreeRequests) {
    const RenderScope scope;
    director.surface().resize({2, 2});
    runQuarters();
    const auto pattern = [&](int requests) {
        std::string result;
        while (requests-- > 0)
            result += director.drawSceneAndReadPixels(nullptr) ? 'x' : '-';
        return result;
    };
    director.setHasSkipFrame(true);
    EXPECT_EQ(pattern(4), "-x--");
    director.setHasSkipFrame(true);
    EXPECT_EQ(pattern(1), "x");
    director.setHasSkipFrame(false);
    EXPECT_EQ(pattern(2), "xx");
    director.setHasSkipFrame(true);
    EXPECT_EQ(pattern(2), "-x");
}

}  // namespace
}  // namespace gl
