#include "frame/RVConfiguration.h"
#include "library/Fixtures.h"
#include "library/MediaImport.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/image/Codec.h"
#include "screens/editor/Document.h"
#include "screens/editor/PhotoStore.h"
#include "support/Exiftool.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/gl/Engine.h"

#include <QDir>
#include <QFileInfo>

namespace editor {
namespace {

using enum Document::SaveMode;
using enum Document::SaveResult;

image::Image photograph(QSize size) {
    return image::Image::fromFile(test::photographPath(), size);
}

std::shared_ptr<RVAPVInfo> addItem(const image::Image& picture) {
    image::Metadata tags;
    tags.tiff[image::tag::kModel] = "Old camera";
    tags.exif[image::tag::kDateTimeOriginal] = "2001:02:03 04:05:06";
    base::writeFile(library::mediaPath("IMG_1.jpg"), image::encodeJpeg(picture, 0.95, tags));
    library::importFile(library::mediaPath("IMG_1.jpg"));
    return RVAPVInfo::lastItem();
}

QString tagsOf(const QString& path) {
    return test::run("exiftool", {"-T", "-n", "-FileType", "-Orientation", "-ExifImageWidth", "-Make", "-Model",
                                  "-DateTimeOriginal", path})
        .output.trimmed();
}

class EveryOrientation : public testing::TestWithParam<int> {};

TEST_P(EveryOrientation, TheSavedPictureMatchesThePreview) {
    const image::Image source = photograph({1000, 750}).withOrientation(image::orientationFromExif(GetParam()));
    Document document({.record = addItem(source)});
    ASSERT_TRUE(document.load());
    Pipeline& pipeline = document.pipeline();
    EXPECT_LT(
        test::meanDifference(pipeline.preview().bitmap(), source.resized(pipeline.preview().pixelSize()).bitmap()), 3);
    pipeline.setCrop({30, 40, 700, 660});
    pipeline.setEnhanceMode(EnhanceMode::Auto);
    pipeline.setEffect(22);
    pipeline.turn(Turn::Right);
    pipeline.setAdjustments({.saturation = 80});
    const image::Image preview = pipeline.preview();

    ASSERT_EQ(document.save(Overwrite), Saved);
    const image::Image saved = image::Image::fromFile(RVAPVInfo::lastItem()->filePath());
    EXPECT_EQ(saved.orientation(), image::Orientation::Up);
    EXPECT_EQ(saved.pixelSize(), QSize(660, 700));
    EXPECT_EQ(RVAPVInfo::lastItem()->deminsions(), QSizeF(660, 700));
    EXPECT_LT(test::meanDifference(saved.resized(preview.pixelSize()).bitmap(), preview.bitmap()), 4);
}
INSTANTIATE_TEST_SUITE_P(Saving, EveryOrientation, testing::Range(1, 9));

TEST(Saving, TheFileAndTheAlbumsCopyAreUprightAndKeepTheirTags) {
    Document document({.record = addItem(photograph({160, 120}).withOrientation(image::Orientation::Right))});
    ASSERT_TRUE(document.load());
    ASSERT_EQ(document.save(AsNew), Saved);
    const auto item = RVAPVInfo::lastItem();
    EXPECT_EQ(item->fileName(), "IMG_2.png");
    EXPECT_TRUE(item->savedToCameraRoll());
    EXPECT_EQ(tagsOf(item->filePath()), "JPEG\t1\t120\tTessaline Glimmora\t-\t2001:02:03 04:05:06");
    EXPECT_EQ(tagsOf(device::scanAlbums()->back().assets.at(0).path),
              "JPEG\t1\t120\t-\tOld camera\t2001:02:03 04:05:06");
    // The item keeps JPEG data under its ".png" name, which is the gallery's own.
    EXPECT_EQ(test::validationWarningsOfData(base::readFile(item->filePath()).value()).toStdString(), "");
    EXPECT_EQ(test::validationWarnings(device::scanAlbums()->back().assets.at(0).path).toStdString(), "");
}

TEST(Saving, OnlyACopyThatWasMadeIsRecorded) {
    RVConfiguration::instance().copyCamerRoll = false;
    EXPECT_FALSE(saveAsNewItem(photograph({80, 60}), {})->savedToCameraRoll());
    EXPECT_TRUE(device::scanAlbums()->empty());

    RVConfiguration::instance().copyCamerRoll = true;
    base::writeFile(QDir(device::photoLibraryFolder()).filePath(device::kSavedPhotosAlbum), "in the album's way");
    EXPECT_FALSE(saveAsNewItem(photograph({80, 60}), {})->savedToCameraRoll());
}

TEST(Saving, AFailedWriteKeepsTheRecordAndTheEdits) {
    const auto item = addItem(photograph({160, 120}));
    Document document({.record = item});
    // A photo that a save which was cut short set aside.
    ASSERT_TRUE(base::writeFile(base::temporaryPath("EditedPhoto.pixels"), QByteArray(76800, 'x')));
    ASSERT_TRUE(document.load());
    EXPECT_TRUE(QDir(base::temporaryPath()).isEmpty());
    document.pipeline().turn(Turn::Left);
    document.pipeline().setEffect(22);
    const QImage picture = document.pipeline().computeFinalResultImage().bitmap();
    const auto failToSave = [&] {
        EXPECT_EQ(document.save(Overwrite), EditsKept);
        EXPECT_EQ(document.save(AsNew), EditsKept);
        EXPECT_EQ(RVAPVInfo::itemCountWithType(), 1);
        EXPECT_EQ(RVAPVInfo::lastItem()->deminsions(), item->deminsions());
        EXPECT_TRUE(document.pipeline().edits().isTurned());
        EXPECT_EQ(document.pipeline().computeFinalResultImage().bitmap(), picture);
        EXPECT_TRUE(QDir(base::temporaryPath()).isEmpty());
    };

    // The photo is read from its file again.
    {
        const test::FullDisk disk(1000);
        failToSave();
    }
    // Its file is gone, so the photo waits in a file meanwhile, and is back as it was.
    base::removePath(library::mediaPath());
    base::writeFile(QDir::cleanPath(library::mediaPath()), "in the folder's way");
    failToSave();
}

TEST(Saving, AFailedSaveThatCannotReadThePhotoAgainLosesTheEditsWithIt) {
    const auto item = addItem(photograph({160, 120}));
    Document document({.record = item});
    ASSERT_TRUE(document.load());
    document.pipeline().turn(Turn::Left);
    // The save takes the photo from its file again, which looks as it was read and holds another picture.
    ASSERT_TRUE(test::changeUnnoticed(item->filePath(), image::encodeJpeg(photograph({80, 60}))));
    {
        const test::FullDisk disk(1000);
        EXPECT_EQ(document.save(Overwrite), EditsLost);
    }
    EXPECT_FALSE(document.pipeline().isLoaded());
    EXPECT_EQ(document.pipeline().edits(), Edits());
    EXPECT_TRUE(document.pipeline().preview().isNull());
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 1);
    EXPECT_TRUE(QDir(base::temporaryPath()).isEmpty());

    // The file as it is now is all there is to edit.
    ASSERT_TRUE(document.load());
    EXPECT_EQ(document.pipeline().photoSize(), QSize(80, 60));
}

class KilledWhileSaving : public testing::TestWithParam<Document::SaveMode> {};

// The album's copy carries the edited photo's own tags, so it differs from the file and cannot be told by its bytes.
TEST_P(KilledWhileSaving, TheNextStartHasTheEditWholeAndCopiedOnceOrNotAtAll) {
    RVConfiguration::instance().copyCamerRoll = true;
    const auto save = [] {
        Document document({.record = RVAPVInfo::recordsWithType().front()});
        ASSERT_TRUE(document.load());
        document.pipeline().turn(Turn::Left);
        ASSERT_EQ(document.save(GetParam()), Saved);
    };
    int saved = 0;
    test::killAtEachStep(
        [] {
            addItem(photograph({160, 120}));
        },
        save,
        [&](int step) {
            const auto records = test::expectSettledLibrary();
            const auto edited = std::ranges::find(records, QSizeF(120, 160), &RVAPVInfo::deminsions);
            ASSERT_EQ(records.size(), GetParam() == AsNew && edited != records.end() ? 2U : 1U) << step;
            if (edited == records.end())
                return;
            ++saved;
            EXPECT_EQ(image::pixelSizeOfFile((*edited)->filePath()), QSize(120, 160)) << step;
            EXPECT_TRUE((*edited)->savedToCameraRoll()) << step;
            EXPECT_EQ(test::savedPhotos().size(), 1) << step;
        });
    EXPECT_GT(saved, 2);
}
INSTANTIATE_TEST_SUITE_P(Saving, KilledWhileSaving, testing::Values(AsNew, Overwrite));

TEST(KilledWhileSharing, TheNextStartHasTheSharedCopyWholeOrNotAtAllAndNeverInTheAlbum) {
    RVConfiguration::instance().copyCamerRoll = true;
    const auto share = [] {
        Document document({.originalImage = photograph({80, 60})});
        ASSERT_TRUE(document.load() && document.itemForSharing());
    };
    int shared = 0;
    test::killAtEachStep([] {}, share,
                         [&](int step) {
                             const auto records = test::expectSettledLibrary();
                             shared += int(records.size());
                             ASSERT_LE(records.size(), 1U) << step;
                             EXPECT_TRUE(test::savedPhotos().isEmpty()) << step;
                         });
    EXPECT_GT(shared, 1);
}

TEST(Saving, OnlyAPhotoIsOverwritten) {
    const auto item = addItem(photograph({160, 120}));
    item->setType(library::MediaType::Sonoprint);
    item->saveToDB();
    const auto before = base::readFile(item->filePath());
    EXPECT_EQ(overwriteItem(*item, photograph({80, 60}), {}), nullptr);
    EXPECT_EQ(base::readFile(item->filePath()), before);
}

TEST(Saving, TinyCropsAreEnlargedAndTallPicturesGetShapedThumbnails) {
    using enum RVCropViewType;
    const auto enlarged = [](QSize size, RVCropViewType type) {
        return withMinimumSize(photograph({80, 60}).resized(size), type).pixelSize();
    };
    EXPECT_EQ(enlarged({30, 30}, Ratio1x1), QSize(50, 50));
    EXPECT_EQ(enlarged({60, 40}, Ratio3x2), QSize(75, 50));
    EXPECT_EQ(enlarged({80, 45}, Ratio16x9), QSize(89, 50));
    EXPECT_EQ(enlarged({30, 30}, Original), QSize(30, 30));
    EXPECT_EQ(thumbnailSizeFor({2448, 3264}), QSize(144, 192));
    EXPECT_EQ(thumbnailSizeFor({1000, 1000}), QSize(148, 148));
}

TEST(Saving, APhotoOfTheLibraryIsHeldOnlyByTheWorkingCopyAndReadAgainOnReload) {
    const QString path = device::photoLibraryFolder() + "/Holiday/one.jpg";
    ASSERT_TRUE(base::makeFolder(QFileInfo(path).path()));
    ASSERT_TRUE(base::writeFile(path, image::encodeJpeg(photograph({1000, 750}))));
    const device::Asset asset = device::assetForUrl(QUrl::fromLocalFile(path)).value();
    // Larger than the preview, so that only the editor and this copy share the handed-over pixels.
    const QImage probe = asset.fullImage().bitmap();
    Document document({.originalImage = image::Image(probe), .referenceURL = asset.url()});
    ASSERT_TRUE(document.load());
    document.pipeline().setEffect(22);
    const QImage expected = document.pipeline().computeFinalResultImage().bitmap();

    // As a save does: with the working copy set aside, nothing of the editor's is left holding the photo.
    const QString aside = base::temporaryPath("aside.pixels");
    EXPECT_EQ(document.pipeline().takeFinalResultImage(aside).bitmap(), expected);
    EXPECT_TRUE(probe.isDetached());
    ASSERT_TRUE(document.pipeline().takePhotoBack(aside));

    // Discarding the changes reads the library's file again.
    ASSERT_TRUE(document.load());
    EXPECT_EQ(document.pipeline().photoSize(), QSize(1000, 750));
    document.pipeline().setEffect(22);
    EXPECT_EQ(document.pipeline().computeFinalResultImage().bitmap(), expected);
    ASSERT_EQ(document.save(AsNew), Saved);
    EXPECT_FALSE(document.isFromCameraRoll());
}

TEST(Saving, CancellingAShareRemovesOnlyTheItemMadeForIt) {
    Document document({.originalImage = photograph({80, 60})});
    ASSERT_TRUE(document.load());
    const auto shared = document.itemForSharing();
    const auto cancelled = document.itemForSharing();
    EXPECT_FALSE(shared->savedToCameraRoll());
    document.cancelSharing();
    EXPECT_FALSE(base::fileExists(cancelled->filePath()));
    EXPECT_THAT(RVAPVInfo::allItemsIDWithType(), testing::ElementsAre(shared->itemID()));

    ASSERT_TRUE(document.itemForSharing());
    ASSERT_EQ(document.save(AsNew), Saved);
    ASSERT_TRUE(document.itemForSharing());
    document.cancelSharing();
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 3);
}

}  // namespace
}  // namespace editor
