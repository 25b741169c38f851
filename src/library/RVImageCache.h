#pragma once

#include "library/RVImageAsynLoadTask.h"
#include "platform/base/OperationQueue.h"

#include <QCache>
#include <QStringList>

namespace device {
struct Asset;
}

/// Loads thumbnails and collage sources in the background, one at a time, and keeps those used last. A request gives
/// the task that is already there for its key, or queues a new one; a task that fails or is cancelled leaves.
/// A requester is not told of a task that had already succeeded. Any thread.
class RVImageCache {
public:
    using Task = std::shared_ptr<RVImageAsynLoadTask>;
    using Requester = Weak<RVImageAsynLoadTaskDelegate>;

    static constexpr int kThumbnailLimit = 600;
    static constexpr int kCollageSourceLimit = 16;

    static RVImageCache& instance();

    /// "DB://%d". An item that is unreadable or still being processed gets the placeholder; one that is gone fails.
    Task loadThumbAsynchronous(int itemID, const Requester& requester = {});
    /// Starts no load.
    Task getCachedThumb(int itemID);
    /// Loads the thumbnail afresh, on the caller's thread, and keeps it.
    void reloadThumb(int itemID);
    void dropThumb(int itemID);

    /// "CR://Group=%@&&Index=%d", for the asset at that index of a photo-library album.
    Task loadCRThumbAsynchronous(const QString& group, int index, const device::Asset& asset,
                                 const Requester& requester);
    Task getCachedCRThumb(const QString& group, int index);
    void dropCRThumbs();

    /// "Collage://FilePath=%@" and "Collage://AssetURL=%@": the upright picture, reduced to what a collage needs.
    Task processImageAsynchronous(const QString& path);
    Task processCRImageAsynchronous(const device::Asset& asset);
    /// Null when there is none under the key.
    Task getProcessTask(const QString& key);
    image::Image getProcessedImage(const QString& key);
    /// Removes every collage source but these.
    void cleanCollageSourceCachePool(const QStringList& keptKeys);
    void dropCollageSource(const QString& path);

private:
    friend class RVImageAsynLoadTask;
    using Pool = RVImageAsynLoadTask::Pool;

    RVImageCache() = default;

    Task request(Pool pool, const QString& key, RVImageAsynLoadTask::Loader loader, const Requester& requester = {});
    Task find(Pool pool, const QString& key);
    void keep(const Task& task);
    void enqueue(const Task& task);
    void remove(const RVImageAsynLoadTask& task);
    QCache<QString, Task>& tasksOf(Pool pool) { return pool == Pool::Thumbnails ? thumbnails_ : collageSources_; }

    std::recursive_mutex mutex_;
    QCache<QString, Task> thumbnails_{kThumbnailLimit};
    QCache<QString, Task> collageSources_{kCollageSourceLimit};
    base::OperationQueue queue_;
};
