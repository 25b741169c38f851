#include "screens/editor/Pipeline.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "screens/editor/AdjustSlider.h"
#include "screens/editor/RVEditResource.h"
#include "screens/editor/RVImageUtil.h"
#include "support/FullDisk.h"
#include "support/Paths.h"
#include "support/gl/Engine.h"

#include <QFileInfo>

namespace editor {
namespace {

using test::meanDifference;

Pipeline loaded(QSize size) {
    Pipeline pipeline;
    pipeline.load(image::Image::fromFile(test::photographPath(), size));
    return pipeline;
}

TEST(Pipeline, SizesAreLimitedByAreaAndPreviewsByTheLongSide) {
    const QSize box(3264, 2448);
    EXPECT_EQ(limitedSize(box.transposed(), box), box.transposed());
    EXPECT_EQ(limitedSize({4000, 1000}, box), QSize(4000, 1000));
    EXPECT_EQ(limitedSize({5000, 2000}, box), QSize(3264, 1306));
    EXPECT_EQ(limitedSize({2000, 5000}, box), QSize(980, 2448));
    EXPECT_EQ(previewSize({640, 480}), QSize(640, 480));
    EXPECT_EQ(previewSize({700, 700}), QSize(640, 640));
    EXPECT_EQ(previewSize({3000, 1000}), QSize(640, 214));
}

TEST(Pipeline, EverythingOnOfferChangesThePictureAndNoneUndoesIt) {
    Pipeline pipeline = loaded({96, 72});
    const QImage plain = pipeline.preview().bitmap();
    const auto changes = [&] { return meanDifference(pipeline.preview().bitmap(), plain) > 0; };

    for (const RVEditEffectRes& category : RVEditResource::instance().effectCategories) {
        for (std::size_t i = category.effectArray.size(); i-- > 0;) {
            const RMKEffectInfoRes& effect = category.effectArray[i];
            pipeline.setEffect(effect.effectID);
            EXPECT_EQ(changes(), i != 0) << effect.effectID;
            EXPECT_TRUE(image::Image::exists(effect.icon)) << effect.effectID;
        }
    }
    const auto& beauty = RVEditResource::instance().beauty;
    ASSERT_GT(beauty.size(), 1u);
    for (std::size_t i = beauty.size(); i-- > 0;) {
        pipeline.setBeauty(beauty[i].effectInfo.effectID);
        EXPECT_EQ(changes(), i != 0) << beauty[i].effectInfo.effectID;
    }
    for (int mode = int(EnhanceMode::Bright); mode >= 0; --mode) {
        pipeline.setEnhanceMode(EnhanceMode(mode));
        EXPECT_EQ(changes(), mode != 0) << mode;
    }
    for (const Adjustments values : {Adjustments{.sharpness = 90}, Adjustments{.luminance = 30},
                                     Adjustments{.contrast = 80}, Adjustments{.saturation = 0}, Adjustments{}}) {
        pipeline.setAdjustments(values);
        EXPECT_EQ(changes(), values != Adjustments());
    }
}

TEST(Pipeline, ThePreviewIsWhatIsSavedWhateverTheOrderOfEdits) {
    Pipeline pipeline = loaded({160, 120});
    const std::function<void()> steps[] = {
        [&] { pipeline.setAdjustments({.sharpness = 90, .contrast = 70}); },
        [&] { pipeline.setEffect(22); },
        [&] { pipeline.turn(Turn::Left); },
        [&] {
            pipeline.setCrop({10, 20, 100, 70});
        },
        [&] { pipeline.turn(Turn::Mirror); },
        [&] { pipeline.setEffect(65); },
        [&] { pipeline.setEnhanceMode(EnhanceMode::Auto); },
        [&] { pipeline.turn(Turn::UndoAll); },
        [&] { pipeline.setBeauty(104); },
    };
    for (const auto& step : steps) {
        step();
        ASSERT_EQ(pipeline.computeFinalResultImage().bitmap(), pipeline.preview().bitmap()) << &step - steps;
    }
    EXPECT_EQ(pipeline.edits().cropRectArea, QRect(70, 10, 70, 100));
}

TEST(Pipeline, APhotoSetAsideGivesTheSamePictureAndComesBackWhole) {
    Pipeline pipeline = loaded({160, 120});
    pipeline.turn(Turn::Left);
    pipeline.setEffect(65);
    pipeline.setAdjustments({.contrast = 70});
    const QString aside = base::temporaryPath("aside.pixels");
    for (const std::optional<QRect> crop : {std::optional<QRect>(), std::optional(QRect(10, 20, 70, 90))}) {
        pipeline.setCrop(crop.value_or(QRect()));
        const QImage expected = pipeline.computeFinalResultImage().bitmap();
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(pipeline.takeFinalResultImage(aside).bitmap(), expected);
        EXPECT_EQ(pipeline.photoSize(), QSize(120, 160));
        ASSERT_TRUE(pipeline.takePhotoBack(aside));
        EXPECT_EQ(pipeline.computeFinalResultImage().bitmap(), expected);
    }

    // Where nothing can be set aside, or only a part, the photo stays, and no part is left to take up room.
    const QString blocked = base::temporaryPath("blocked/aside.pixels");
    ASSERT_TRUE(base::writeFile(base::temporaryPath("blocked"), "in the folder's way"));
    const QImage expected = pipeline.computeFinalResultImage().bitmap();
    EXPECT_EQ(pipeline.takeFinalResultImage(blocked).bitmap(), expected);
    EXPECT_TRUE(pipeline.takePhotoBack(blocked));
    {
        const test::FullDisk disk(1000);
        EXPECT_EQ(pipeline.takeFinalResultImage(aside).bitmap(), expected);
    }
    EXPECT_FALSE(QFileInfo::exists(aside));
    EXPECT_TRUE(pipeline.takePhotoBack(aside));
    EXPECT_EQ(pipeline.computeFinalResultImage().bitmap(), expected);

    // A file that was lost on the way leaves no photo rather than a wrong one.
    pipeline.takeFinalResultImage(aside);
    base::removePath(aside);
    EXPECT_FALSE(pipeline.takePhotoBack(aside));
    EXPECT_FALSE(pipeline.isLoaded());
}

TEST(Pipeline, ThePhotoTakenForItsFinalPictureIsWorkedOnInPlaceAndReadAgainWithItsTurns) {
    // Larger than the preview, which would otherwise share the photo's pixels.
    const image::Image source = image::Image::fromFile(test::photographPath(), {1000, 750});
    const QImage unchanged = source.bitmap().copy();
    const auto reread = [&] { return source; };
    for (const std::optional<QRect> crop : {std::optional<QRect>(), std::optional(QRect(10, 20, 70, 90))}) {
        // Pixels that only the pipeline holds become the final picture's.
        image::Image own(source.bitmap().copy());
        const uchar* const pixels = own.bitmap().constBits();
        Pipeline pipeline;
        pipeline.load(std::exchange(own, {}));
        pipeline.setCrop(crop.value_or(QRect()));
        pipeline.setEffect(22);
        pipeline.setAdjustments({.contrast = 70});
        QImage expected = pipeline.computeFinalResultImage().bitmap();
        const image::Image final = pipeline.takeFinalResultImage();
        EXPECT_EQ(final.bitmap(), expected);
        EXPECT_EQ(final.bitmap().constBits(), pixels);
        EXPECT_FALSE(pipeline.isLoaded());
        ASSERT_TRUE(pipeline.takePhotoBack(reread));
        EXPECT_EQ(pipeline.computeFinalResultImage().bitmap(), expected);

        // Turned and mirrored, the photo comes back as the turns left it; pixels held elsewhere are not written.
        pipeline.load(source);
        pipeline.turn(Turn::Left);
        pipeline.turn(Turn::Mirror);
        pipeline.setCrop(crop.value_or(QRect()));
        pipeline.setEffect(65);
        expected = pipeline.computeFinalResultImage().bitmap();
        EXPECT_EQ(pipeline.takeFinalResultImage().bitmap(), expected);
        EXPECT_EQ(pipeline.photoSize(), QSize(750, 1000));
        ASSERT_TRUE(pipeline.takePhotoBack(reread));
        EXPECT_EQ(pipeline.computeFinalResultImage().bitmap(), expected);
        pipeline.turn(Turn::UndoAll);
        pipeline.setCrop({});
        pipeline.setEffect(22);
        EXPECT_EQ(pipeline.takeFinalResultImage().bitmap().size(), QSize(1000, 750));
        EXPECT_EQ(source.bitmap(), unchanged);

        // A photo that cannot be read again, or is no longer the same size, leaves none rather than a wrong one.
        EXPECT_FALSE(pipeline.takePhotoBack([] { return image::Image(); }));
        EXPECT_FALSE(pipeline.isLoaded());
        pipeline.load(source);
        pipeline.takeFinalResultImage();
        EXPECT_FALSE(pipeline.takePhotoBack([&] { return source.resized({800, 600}); }));
        EXPECT_FALSE(pipeline.isLoaded());
    }
}

TEST(Pipeline, TurnsLeaveAnAbsentCropAbsentAndCanAllBeUndone) {
    Pipeline pipeline = loaded({80, 60});
    const QImage plain = pipeline.preview().bitmap();
    for (const Turn turn : {Turn::Right, Turn::Mirror, Turn::Right, Turn::Flip, Turn::Left})
        pipeline.turn(turn);
    EXPECT_TRUE(pipeline.edits().isTurned());
    EXPECT_EQ(pipeline.preview().pixelSize(), QSize(60, 80));
    pipeline.turn(Turn::UndoAll);
    EXPECT_EQ(pipeline.edits(), Edits());
    EXPECT_EQ(meanDifference(pipeline.preview().bitmap(), plain), 0);
}

TEST(Pipeline, TheSeasonsEffectKeepsThePictureInPlace) {
    QImage halves(60, 40, QImage::Format_RGB32);
    halves.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(halves.scanLine(y)), 60, qRgb(0, 0, 0));
    Pipeline pipeline;
    pipeline.load(image::Image(halves));
    pipeline.setEffect(65);
    const QImage result = pipeline.preview().bitmap();
    ASSERT_EQ(result.size(), halves.size());
    for (int x = 5; x < 60; x += 10)
        EXPECT_LT(qGray(result.pixel(x, 4)), qGray(result.pixel(x, 36))) << x;
}

TEST(Bitmaps, TranslucentPixelsSurviveTheRoundTrip) {
    QImage pixels(2, 1, QImage::Format_ARGB32);
    pixels.setPixel(0, 0, qRgba(255, 0, 0, 128));
    pixels.setPixel(1, 0, qRgba(9, 9, 9, 0));
    memory::Block buffer = RVImageUtil::convertUIImageToBitmapRGBA8(image::Image(pixels));
    EXPECT_THAT(std::vector(buffer.get(), buffer.get() + 8), testing::ElementsAre(0, 0, 128, 128, 0, 0, 0, 0));
    const image::Image back = RVImageUtil::convertBitmapRGBA8ToUIImage(std::move(buffer), 2, 1);
    EXPECT_EQ(back.bitmap(), image::Image(pixels).bitmap());

    Workpiece nothing({});
    nothing.run(14);
    nothing.clearTransparentPixels();
    EXPECT_TRUE(nothing.finish().isNull());
}

TEST(Adjustments, BrightnessAndContrastFallHalfAsFast) {
    EXPECT_EQ(adjustmentsAt({0, 0, 49, 0}), (Adjustments{0, 25, 49, 0}));
    EXPECT_EQ(adjustmentsAt({100, 51, 100, 49}), (Adjustments{100, 51, 100, 49}));
}

TEST(EditResource, OddEntriesAreSkippedOrLeftEmpty) {
    const QVariantMap descriptions = base::readPlist(base::bundlePath("effects.plist")).toMap();
    const QVariantList categories{QVariantMap{{"ItemsID", "14, 15,14,22"}}, "stray", QVariantMap()};
    const RVEditResource resource({{"Effect", categories}}, descriptions);
    EXPECT_TRUE(resource.crop.empty());
    ASSERT_EQ(resource.effectCategories.size(), 2u);
    EXPECT_TRUE(resource.effectCategories[1].effectArray.empty());

    const RVEditEffectRes& first = resource.effectCategories[0];
    EXPECT_EQ(first.getEffectIndex(14), 0);
    EXPECT_EQ(first.getEffectIndex(0), 1);
    EXPECT_EQ(first.getEffectIndex(15), kNotFound);
    EXPECT_EQ(first.effectArray[0].displayName, "Negative");
    EXPECT_EQ(first.effectArray[3].displayName, "Reflection");
}

}  // namespace
}  // namespace editor
