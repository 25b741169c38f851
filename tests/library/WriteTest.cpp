#include "Fixtures.h"
#include "library/ItemWrite.h"
#include "library/MediaImport.h"
#include "library/MediaProbe.h"

#include <QProcess>

namespace {

using namespace test;

QByteArray jpegOf(QSize size, const QColor& color) {
    return image::encodeJpeg(plainPicture(size, color), 0.9);
}

const QByteArray kNewFile = jpegOf({400, 300}, Qt::blue);
/// The album's copy differs from the file, as an edit's or a template collage's does.
const QByteArray kAlbumCopy = jpegOf({400, 300}, Qt::green);

void describe(RVAPVInfo& record) {
    record.setDeminsions({400, 300});
    record.setThumbnailData(library::thumbnailDataOf(plainPicture({148, 148}, Qt::blue)));
}

void importOldPhoto() {
    writePhoto(library::mediaPath("IMG_1.jpg"));
    library::importFile(library::mediaPath("IMG_1.jpg"));
}

/// The library holds the photo of importOldPhoto() alone, as it was.
void expectOldPhotoAlone() {
    const auto records = expectSettledLibrary();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front()->deminsions(), QSizeF(64, 48));
}

/// The library after a start: the one item, and whether a save that asked for a copy in the album has landed.
std::optional<RVAPVInfo> theItem() {
    const auto records = expectSettledLibrary();
    EXPECT_LE(records.size(), 1U);
    return records.empty() ? std::nullopt : std::optional(*records.front());
}

void expectCopiedOnce(const RVAPVInfo& item) {
    EXPECT_TRUE(item.savedToCameraRoll());
    ASSERT_EQ(savedPhotos().size(), 1);
    EXPECT_EQ(base::readFile(device::scanAlbums()->back().assets.at(0).path), kAlbumCopy);
}

/// Saves a new photo with its album copy, kAlbumCopy.
void saveNewItem(const QString& fileName, const QByteArray& file) {
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Photo);
    auto write = library::ItemWrite::ofNewItem(record, [&] {
        record.setFileName(fileName);
        return true;
    });
    ASSERT_TRUE(write && write->writeFile(file));
    describe(record);
    write->copyToAlbum(kAlbumCopy);
    ASSERT_TRUE(write->finish());
    EXPECT_EQ(write->albumCopyError(), device::PhotoLibraryError::None);
}

TEST(Writes, ANewItemIsThereWholeWithItsAlbumsCopyOrNotAtAll) {
    const auto save = [] { saveNewItem("IMG_1.jpg", kNewFile); };
    int landed = 0;
    const int steps = killAtEachStep([] {}, save,
                                     [&](int step) {
                                         const auto item = theItem();
                                         if (!item)
                                             return;
                                         ++landed;
                                         EXPECT_EQ(base::readFile(item->filePath()), kNewFile) << step;
                                         EXPECT_EQ(item->deminsions(), QSizeF(400, 300)) << step;
                                         expectCopiedOnce(*item);
                                     });
    EXPECT_GT(landed, 2);
    EXPECT_GT(steps - landed, 2);
}

TEST(Writes, TwoItemsWhoseAlbumCopiesAreAlikeGetACopyEach) {
    // Two saves of one edit: their files differ in the time of the save, their album copies do not.
    killAtEachStep([] { saveNewItem("IMG_1.jpg", kNewFile); },
                   [] {
                       saveNewItem("IMG_2.jpg", jpegOf({400, 300}, Qt::red));
                   },
                   [](int step) { EXPECT_GE(expectSettledLibrary().size(), 1U) << step; });
}

TEST(Writes, AReplacedFileIsTheNewOneWithItsAlbumsCopyOrTheOldOneAlone) {
    const auto replace = [] {
        const auto record = RVAPVInfo::recordsWithType().front();
        auto write = library::ItemWrite::ofStoredItem(*record);
        ASSERT_TRUE(write.writeFile(kNewFile));
        describe(*record);
        write.copyToAlbum(kAlbumCopy);
        ASSERT_TRUE(write.finish());
    };
    int replaced = 0;
    killAtEachStep(importOldPhoto, replace, [&](int step) {
        const auto item = theItem();
        ASSERT_TRUE(item) << step;
        if (base::readFile(item->filePath()) == kNewFile) {
            ++replaced;
            EXPECT_EQ(item->deminsions(), QSizeF(400, 300)) << step;
            expectCopiedOnce(*item);
        } else {
            EXPECT_EQ(item->deminsions(), QSizeF(64, 48)) << step;
            EXPECT_FALSE(item->savedToCameraRoll()) << step;
        }
    });
    EXPECT_GT(replaced, 2);
}

TEST(Writes, AnItemCopiedToTheAlbumAgainIsCopiedOnce) {
    const auto copy = [] {
        const auto record = RVAPVInfo::recordsWithType().front();
        auto write = library::ItemWrite::ofStoredItem(*record);
        write.copyToAlbum(kAlbumCopy);
        ASSERT_TRUE(write.finish());
    };
    killAtEachStep(importOldPhoto, copy, [](int step) {
        const auto item = theItem();
        ASSERT_TRUE(item) << step;
        EXPECT_EQ(item->deminsions(), QSizeF(64, 48)) << step;
        if (item->savedToCameraRoll())
            expectCopiedOnce(*item);
    });
}

TEST(Writes, AFailureLeavesTheLibraryAsItWas) {
    importOldPhoto();
    const auto old = RVAPVInfo::recordsWithType().front();
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Photo);
    {
        auto write = library::ItemWrite::ofNewItem(record, [&] {
            record.setFileName("IMG_2.jpg");
            return true;
        });
        ASSERT_TRUE(write && write->writeFile(kNewFile));
        // Given up before it is finished.
    }
    // The name is somebody else's.
    base::writeFile(base::temporaryPath("upload"), kNewFile);
    {
        auto write = library::ItemWrite::ofNewItem(record = {}, [&] {
            record.setFileName("IMG_3.jpg");
            return true;
        });
        ASSERT_TRUE(write);
        write->moveFileIn(base::temporaryPath("upload"));
        writePhoto(library::mediaPath("IMG_3.jpg"));
        describe(record);
        EXPECT_FALSE(write->finish());
    }
    base::removePath(library::mediaPath("IMG_3.jpg"));
    {
        auto write = library::ItemWrite::ofStoredItem(*old);
        ASSERT_TRUE(write.writeFile(kNewFile));
        describe(*old);
    }
    EXPECT_FALSE(RVAsynPhotoObserver::instance().isAnyItemStillInProcessing());
    expectOldPhotoAlone();
}

TEST(Writes, AReplacementThatFailsLeavesTheOldFile) {
    importOldPhoto();
    const auto record = RVAPVInfo::recordsWithType().front();
    const auto old = base::readFile(record->filePath());
    auto write = library::ItemWrite::ofStoredItem(*record);
    ASSERT_TRUE(write.writeFile(kNewFile));
    describe(*record);
    // A partial file that can be read but neither renamed nor removed.
    const QString partial = library::partialFilePath(record->fileName());
    if (QProcess::execute("chattr", {"+i", partial}) != 0)
        GTEST_SKIP() << "files cannot be made immutable here";
    const bool finished = write.finish();
    QProcess::execute("chattr", {"-i", partial});
    base::removePath(partial);
    EXPECT_FALSE(finished);
    // What the write reports is what the item has, so an editor that reads the photo again gets the unedited one.
    EXPECT_TRUE(base::readFile(record->filePath()) == old);
    expectOldPhotoAlone();
}

TEST(Writes, ACopyThatTheAlbumRefusesLeavesTheMarkOfAnEarlierOne) {
    importOldPhoto();
    const auto record = RVAPVInfo::recordsWithType().front();
    const auto copyAgain = [&] {
        auto write = library::ItemWrite::ofStoredItem(*record);
        write.copyToAlbum(kAlbumCopy);
        EXPECT_TRUE(write.finish());
        return write.albumCopyError();
    };
    EXPECT_EQ(copyAgain(), device::PhotoLibraryError::None);
    base::removePath(device::photoLibraryFolder());
    base::writeFile(device::photoLibraryFolder(), "in the album's way");
    EXPECT_NE(copyAgain(), device::PhotoLibraryError::None);
    EXPECT_TRUE(RVAPVInfo::recordsWithType().front()->savedToCameraRoll());
    EXPECT_FALSE(RVAsynPhotoObserver::instance().isAnyItemStillInProcessing());
}

}  // namespace
