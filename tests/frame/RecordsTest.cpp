#include "frame/RVConfiguration.h"
#include "library/RVAPVInfo.h"
#include "library/RVKUploadItem.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

namespace {

selectItem addItem(const QString& fileName, RVAPVInfo::Type type, int byteSize) {
    RVAPVInfo record;
    record.setType(type);
    record.setFileName(fileName);
    record.setThumbnailData("thumbnail");
    base::writeFile(record.filePath(), QByteArray(byteSize, 'x'));
    record.saveToDB();
    return {.DBIndex = record.itemID()};
}

TEST(ShareRecord, DescribesTheSelectionAndKeepsItThroughALoad) {
    const selectItem photo = addItem("IMG_1.jpg", RVAPVInfo::Type::Photo, 100);
    const selectItem video = addItem("MOV_1.mov", RVAPVInfo::Type::Video, 23);
    RVConfiguration settings;
    RVShareConfiguration& share = settings.shareConfiguration;

    share.setShareItemArray({photo, video});
    settings.load();
    EXPECT_EQ(share.shareKitItemArray.at(1)->filename, "MOV_1.mov");
    EXPECT_TRUE(share.isMixed());
    EXPECT_FALSE(share.isPhoto);
    EXPECT_EQ(share.totalSize(), 123);

    share.setShareItemArray({photo});
    EXPECT_TRUE(share.isPhoto && !share.isMixed());
    share.cleanShareConfig();
    EXPECT_EQ(share.totalSize(), 0);
}

TEST(StitchRecord, HoldsEightSourcesUntilItIsReset) {
    RVStitchConfiguration stitch;
    for (int source = 0; source < 9; ++source)
        stitch.addSrcImage(nullptr);
    for (const int index : {-1, 8, 7})
        stitch.deleteSrcImage(index);
    EXPECT_EQ(stitch.stitchItemArray().size(), 7u);

    base::writeFile(base::temporaryPath("left over"), "x");
    stitch.resetStitchConfig();
    EXPECT_TRUE(stitch.stitchItemArray().empty());
    EXPECT_FALSE(base::fileExists(base::temporaryPath("left over")));
}

}  // namespace
