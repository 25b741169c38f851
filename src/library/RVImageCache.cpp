#include "library/RVImageCache.h"

#include "library/MediaProbe.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Text.h"
#include "platform/device/PhotoLibrary.h"

namespace {

using Result = RVImageAsynLoadTask::Result;

QString thumbKey(int itemID) {
    return base::format("DB://%d", itemID);
}

QString assetThumbKey(const QString& group, int index) {
    return base::format("CR://Group=%@&&Index=%d", group, index);
}

QString fileSourceKey(const QString& path) {
    return "Collage://FilePath=" + path;
}

image::Image orPlaceholder(const image::Image& thumbnail) {
    return thumbnail ? thumbnail : library::placeholderThumbnail();
}

Result loadRecordThumb(int itemID) {
    const auto record = RVAPVInfo::apvInfoWithItemID(itemID);
    if (!record)
        return {};
    return {orPlaceholder(image::Image::fromData(record->thumbnailData())), record};
}

image::Image loadCollageSource(const QString& path) {
    constexpr int kLongSide = 2048;
    return image::Image::fromFile(path, {kLongSide, kLongSide}).upright();
}

}  // namespace

RVImageCache& RVImageCache::instance() {
    static RVImageCache cache;
    return cache;
}

RVImageCache::Task RVImageCache::loadThumbAsynchronous(int itemID, const Requester& requester) {
    return request(Pool::Thumbnails, thumbKey(itemID), std::bind_front(loadRecordThumb, itemID), requester);
}

RVImageCache::Task RVImageCache::getCachedThumb(int itemID) {
    return find(Pool::Thumbnails, thumbKey(itemID));
}

void RVImageCache::reloadThumb(int itemID) {
    const auto task = std::make_shared<RVImageAsynLoadTask>(Pool::Thumbnails, thumbKey(itemID),
                                                            std::bind_front(loadRecordThumb, itemID));
    task->run();
    if (task->isSucceed())
        keep(task);
}

void RVImageCache::dropThumb(int itemID) {
    const std::scoped_lock lock(mutex_);
    thumbnails_.remove(thumbKey(itemID));
}

RVImageCache::Task RVImageCache::loadCRThumbAsynchronous(const QString& group, int index, const device::Asset& asset,
                                                         const Requester& requester) {
    const auto load = [asset] {
        return Result{orPlaceholder(asset.thumbnail()), std::make_shared<device::Asset>(asset)};
    };
    return request(Pool::Thumbnails, assetThumbKey(group, index), load, requester);
}

RVImageCache::Task RVImageCache::getCachedCRThumb(const QString& group, int index) {
    return find(Pool::Thumbnails, assetThumbKey(group, index));
}

void RVImageCache::dropCRThumbs() {
    const std::scoped_lock lock(mutex_);
    for (const QString& key : thumbnails_.keys()) {
        if (key.startsWith("CR://"))
            thumbnails_.remove(key);
    }
}

RVImageCache::Task RVImageCache::processImageAsynchronous(const QString& path) {
    return request(Pool::CollageSources, fileSourceKey(path), [path] { return Result{loadCollageSource(path)}; });
}

RVImageCache::Task RVImageCache::processCRImageAsynchronous(const device::Asset& asset) {
    const auto load = [asset] { return Result{loadCollageSource(asset.path), std::make_shared<device::Asset>(asset)}; };
    return request(Pool::CollageSources, "Collage://AssetURL=" + asset.url().toString(), load);
}

RVImageCache::Task RVImageCache::getProcessTask(const QString& key) {
    return find(Pool::CollageSources, key);
}

image::Image RVImageCache::getProcessedImage(const QString& key) {
    const Task task = getProcessTask(key);
    return task ? task->image() : image::Image();
}

void RVImageCache::cleanCollageSourceCachePool(const QStringList& keptKeys) {
    const std::scoped_lock lock(mutex_);
    for (const QString& key : collageSources_.keys()) {
        if (keptKeys.contains(key))
            continue;
        getProcessTask(key)->cancel();
        collageSources_.remove(key);
    }
}

void RVImageCache::dropCollageSource(const QString& path) {
    const std::scoped_lock lock(mutex_);
    collageSources_.remove(fileSourceKey(path));
}

RVImageCache::Task RVImageCache::request(Pool pool, const QString& key, RVImageAsynLoadTask::Loader loader,
                                         const Requester& requester) {
    const std::scoped_lock lock(mutex_);
    const Task known = find(pool, key);
    Task task = known ? known : std::make_shared<RVImageAsynLoadTask>(pool, key, std::move(loader));
    task->addRequester(requester);
    if (!known)
        enqueue(task);
    return task;
}

RVImageCache::Task RVImageCache::find(Pool pool, const QString& key) {
    const std::scoped_lock lock(mutex_);
    const Task* task = tasksOf(pool).object(key);
    return task ? *task : nullptr;
}

void RVImageCache::keep(const Task& task) {
    const std::scoped_lock lock(mutex_);
    tasksOf(task->pool()).insert(task->imageURLStr(), std::make_unique<Task>(task).release());
}

void RVImageCache::enqueue(const Task& task) {
    keep(task);
    queue_.add([task] { task->run(); });
}

void RVImageCache::remove(const RVImageAsynLoadTask& task) {
    const std::scoped_lock lock(mutex_);
    if (find(task.pool(), task.imageURLStr()).get() == &task)
        tasksOf(task.pool()).remove(task.imageURLStr());
}
