#pragma once

#include "platform/base/Object.h"
#include "platform/image/Image.h"

#include <any>
#include <mutex>
#include <vector>

class RVImageAsynLoadTask;

/// Whoever asked for a picture. It is told on the main thread, and never inside its own request.
class RVImageAsynLoadTaskDelegate {
public:
    virtual ~RVImageAsynLoadTaskDelegate() = default;
    virtual void taskWillStart(const std::shared_ptr<RVImageAsynLoadTask>&) {}
    /// Whether or not it succeeded.
    virtual void taskDidFinished(const std::shared_ptr<RVImageAsynLoadTask>&) {}
    virtual void taskDidCanceled(const std::shared_ptr<RVImageAsynLoadTask>&) {}
};

/// The loading of one picture for the image cache, and afterwards the picture. Any thread.
class RVImageAsynLoadTask : public base::Object {
public:
    enum class Status { Waiting = 0, Loading = 1, Succeeded = 2, Failed = 3, Cancelled = 4 };
    enum class Pool { Thumbnails, CollageSources };

    struct Result {
        image::Image image;  ///< Null when the load failed.
        std::any extraData;  ///< A shared_ptr to what the picture was made from.
    };
    using Loader = std::function<Result()>;

    RVImageAsynLoadTask(Pool pool, QString key, Loader loader);

    Pool pool() const { return pool_; }
    /// The key under which the cache knows it.
    const QString& imageURLStr() const { return key_; }
    Status status() const;
    bool isSucceed() const { return status() == Status::Succeeded; }
    /// Null until it is loaded.
    image::Image image() const;

    /// The RVAPVInfo of a record's thumbnail, or the device::Asset of a photo-library picture; null for another class.
    template <typename T>
    std::shared_ptr<T> getExtraDataWithClass() const {
        const std::scoped_lock lock(mutex_);
        const auto* data = std::any_cast<std::shared_ptr<T>>(&result_.extraData);
        return data ? *data : nullptr;
    }

    /// Puts a failed task back into the cache and its queue; otherwise does nothing.
    void retry();
    /// Stops a task that has not finished, and takes it out of the cache.
    void cancel();

private:
    friend class RVImageCache;
    using Requester = Weak<RVImageAsynLoadTaskDelegate>;
    using Callback = void (RVImageAsynLoadTaskDelegate::*)(const std::shared_ptr<RVImageAsynLoadTask>&);

    /// Has no effect on a task that has ended.
    void addRequester(const Requester& requester);
    void run();
    /// With the mutex held.
    void tellRequesters(Callback callback);

    const Pool pool_;
    const QString key_;
    const Loader loader_;
    mutable std::mutex mutex_;
    Status status_ = Status::Waiting;
    Result result_;
    std::vector<Requester> requesters_;
};
