#include "collage/Saving.h"

#include "library/Fixtures.h"

namespace {

using collage::FileFormat;

class KilledWhileSaving : public testing::TestWithParam<FileFormat> {};

TEST_P(KilledWhileSaving, TheNextStartHasTheCollageWholeAndCopiedOnceOrNotAtAll) {
    const auto save = [] {
        const auto saved = collage::saveToGallery(test::plainPicture({300, 200}, Qt::blue), GetParam(), true);
        ASSERT_TRUE(saved);
        EXPECT_FALSE(saved->copyFailed);
    };
    int saved = 0;
    test::killAtEachStep(
        [] {}, save,
        [&](int step) {
            const auto records = test::expectSettledLibrary();
            if (records.empty())
                return;
            ++saved;
            ASSERT_EQ(records.size(), 1U) << step;
            EXPECT_EQ(records.front()->fileName(), GetParam() == FileFormat::Png ? "IMG_1.png" : "IMG_1.jpg") << step;
            EXPECT_EQ(records.front()->deminsions(), QSizeF(300, 200)) << step;
            EXPECT_TRUE(records.front()->savedToCameraRoll()) << step;
        });
    EXPECT_GT(saved, 2);
}
INSTANTIATE_TEST_SUITE_P(Collage, KilledWhileSaving, testing::Values(FileFormat::Png, FileFormat::Jpeg));

TEST(KilledWhileCopying, ASavedCollageReachesTheAlbumOnceAndIsMarked) {
    const auto prepare = [] { ASSERT_TRUE(collage::saveToGallery(test::plainPicture({300, 200}), FileFormat::Png)); };
    int copied = 0;
    test::killAtEachStep(
        prepare, [] { EXPECT_TRUE(collage::copyToCameraRoll(1)); },
        [&](int step) {
            const auto records = test::expectSettledLibrary();
            ASSERT_EQ(records.size(), 1U) << step;
            copied += records.front()->savedToCameraRoll();
        });
    EXPECT_GT(copied, 2);
}

TEST(Copying, ACopyThatTheAlbumRefusesIsReportedThoughAnEarlierOneIsThere) {
    test::emptyHome();
    ASSERT_TRUE(collage::saveToGallery(test::plainPicture({300, 200}), FileFormat::Png, true));
    base::removePath(device::photoLibraryFolder());
    base::writeFile(device::photoLibraryFolder(), "in the album's way");
    EXPECT_FALSE(collage::copyToCameraRoll(1));
    // The copy made before is of the same file.
    EXPECT_TRUE(RVAPVInfo::apvInfoWithItemID(1)->savedToCameraRoll());
}

}  // namespace
