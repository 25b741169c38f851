#include "Fixtures.h"
#include "library/MediaProbe.h"
#include "library/RVCRController.h"
#include "library/RVGalleryController.h"
#include "library/RVImageCache.h"
#include "platform/base/Dispatch.h"

namespace {

using namespace test;
using testing::ElementsAre;

struct Requester : base::Object, RVImageAsynLoadTaskDelegate {
    void taskDidFinished(const RVImageCache::Task& task) override {
        EXPECT_TRUE(base::isMainThread());
        finished.append(task->imageURLStr());
    }
    QStringList finished;
};

TEST(ImageCache, LoadsAThumbnailOnceAndForgetsItWhenTheRecordChanges) {
    RVImageCache& cache = RVImageCache::instance();
    const auto record = addPhoto("IMG_1.jpg");
    Requester requester;
    const auto task = cache.loadThumbAsynchronous(1, &requester);
    EXPECT_EQ(cache.loadThumbAsynchronous(1, &requester), task);
    const QString sourceKey = cache.processImageAsynchronous(record->filePath())->imageURLStr();
    settle();
    EXPECT_EQ(cache.loadThumbAsynchronous(1, &requester), task);
    settle();
    EXPECT_THAT(requester.finished, ElementsAre("DB://1"));
    EXPECT_EQ(task->image().size(), QSizeF(148, 148));
    EXPECT_EQ(task->getExtraDataWithClass<RVAPVInfo>()->fileName(), "IMG_1.jpg");
    EXPECT_FALSE(task->getExtraDataWithClass<device::Asset>());

    record->setSavedToCameraRoll(true);
    record->saveToDB();
    EXPECT_FALSE(cache.getCachedThumb(1));
    EXPECT_TRUE(cache.getProcessedImage(sourceKey)) << "the picture itself is unchanged";
    record->setThumbnailData("another");
    record->saveToDB();
    EXPECT_FALSE(cache.getProcessTask(sourceKey));

    cache.loadThumbAsynchronous(1);
    cache.processImageAsynchronous(record->filePath());
    RVAPVInfo::deleteRecordWithItemID(1);
    EXPECT_FALSE(cache.getCachedThumb(1));
    EXPECT_FALSE(cache.getProcessTask(sourceKey));
}

TEST(ImageCache, AnUnreadableItemShowsThePlaceholderAndAFailedTaskCanBeRetried) {
    RVImageCache& cache = RVImageCache::instance();
    const auto record = addRecord("IMG_1.jpg");
    const auto thumb = cache.loadThumbAsynchronous(record->itemID());
    const auto source = cache.processImageAsynchronous(record->filePath());
    settle();
    EXPECT_EQ(thumb->image(), library::placeholderThumbnail());
    EXPECT_EQ(source->status(), RVImageAsynLoadTask::Status::Failed);
    EXPECT_FALSE(cache.getProcessTask(source->imageURLStr()));

    writePhoto(record->filePath(), {640, 2560});
    source->retry();
    settle();
    EXPECT_EQ(cache.getProcessedImage(source->imageURLStr()).size(), QSizeF(512, 2048));
}

TEST(ImageCache, KeepsOnlyWhatWasUsedLastOrIsAskedFor) {
    RVImageCache& cache = RVImageCache::instance();
    QStringList keys;
    for (int i = 0; i <= RVImageCache::kCollageSourceLimit; ++i) {
        const QString path = library::mediaPath(QString::number(i) + ".jpg");
        writePhoto(path);
        keys.append(cache.processImageAsynchronous(path)->imageURLStr());
        cache.getProcessTask(keys.first());
    }
    settle();
    EXPECT_TRUE(cache.getProcessTask(keys[0]));
    EXPECT_FALSE(cache.getProcessTask(keys[1]));

    cache.cleanCollageSourceCachePool({keys[2]});
    EXPECT_TRUE(cache.getProcessTask(keys[2]));
    EXPECT_FALSE(cache.getProcessTask(keys[0]));
}

TEST(GallerySource, RefillsTheListThatOthersHold) {
    addRecord("IMG_1.jpg");
    addRecord("MOV_1.mov", RVAPVInfo::Type::Video);
    addRecord("IMG_2.jpg");
    RVGalleryController source;
    const auto held = source.itemArray();
    source.registerGroupStrategy("RVDefaultGroupStrategy");
    source.setCurGroupStrategyByName("RVDefaultGroupStrategy");
    EXPECT_THAT(*held, ElementsAre(1, 2, 3));

    source.reloadPhotoData();
    source.setCurGroupStrategyByName("RVDefaultGroupStrategy");
    EXPECT_THAT(*held, ElementsAre(1, 3));
    EXPECT_EQ(source.itemCountOfGroup(0), 2);
    EXPECT_EQ(source.itemInternalIDWithIndex(1), 3);
    EXPECT_EQ(source.itemInternalIDWithIndex(2), -1);
    EXPECT_EQ(source.groupStartID(1), kNotFound);
}

TEST(PhotoLibrarySource, CountsThroughTheAlbumsAndFollowsARescan) {
    const QString folder = device::photoLibraryFolder();
    for (const char* name : {"/Alps/1.jpg", "/Alps/2.jpg"})
        writePhoto(folder + name);
    writePhoto(folder + "/Sea/1.jpg", {40, 30}, Qt::blue);
    base::writeFile(folder + "/Films/1.mov", "a movie");

    RVCRController source;
    source.rescanCR();
    EXPECT_EQ(source.status(), RVCRController::Status::Scanning);
    settle();
    ASSERT_EQ(source.status(), RVCRController::Status::Ready);
    EXPECT_EQ(source.itemCount(), 3);
    EXPECT_EQ(source.groupTitleWithID(0), "Alps(2)");
    EXPECT_EQ(source.groupStartID(1), 2);
    EXPECT_EQ(source.getOriginalImage(2).size(), QSizeF(40, 30));
    EXPECT_FALSE(source.getOriginalAsset(3));
    EXPECT_FALSE(source.getOriginalAsset(-1));

    const auto task = source.loadThumbAsynchronous(2, {});
    settle();
    EXPECT_EQ(source.getCachedThumb(2), task);
    EXPECT_EQ(task->getExtraDataWithClass<device::Asset>()->url(), source.getURL(2));

    source.setCurAssetsGroup({.path = folder + "/Sea"});
    writePhoto(folder + "/Sea/0.jpg");
    source.rescanCR();
    settle();
    EXPECT_EQ(source.itemCount(), 2);
    EXPECT_FALSE(source.getCachedThumb(0));
}

}  // namespace
