#include "library/RVImageAsynLoadTask.h"

#include "library/RVImageCache.h"
#include "platform/base/Dispatch.h"

RVImageAsynLoadTask::RVImageAsynLoadTask(Pool pool, QString key, Loader loader)
    : pool_(pool), key_(std::move(key)), loader_(std::move(loader)) {}

RVImageAsynLoadTask::Status RVImageAsynLoadTask::status() const {
    const std::scoped_lock lock(mutex_);
    return status_;
}

image::Image RVImageAsynLoadTask::image() const {
    const std::scoped_lock lock(mutex_);
    return result_.image;
}

void RVImageAsynLoadTask::addRequester(const Requester& requester) {
    const std::scoped_lock lock(mutex_);
    const bool isPending = status_ == Status::Waiting || status_ == Status::Loading;
    if (isPending && requester.wasSet() && std::ranges::find(requesters_, requester) == requesters_.end())
        requesters_.push_back(requester);
}

void RVImageAsynLoadTask::tellRequesters(Callback callback) {
    for (const Requester& requester : requesters_)
        base::post([requester, callback, self = retained(this)] { requester.notify(callback, self); });
}

void RVImageAsynLoadTask::run() {
    std::unique_lock lock(mutex_);
    if (status_ != Status::Waiting)
        return;
    status_ = Status::Loading;
    tellRequesters(&RVImageAsynLoadTaskDelegate::taskWillStart);
    lock.unlock();

    Result result = loader_();
    if (!result.image)
        RVImageCache::instance().remove(*this);

    lock.lock();
    if (status_ != Status::Loading)
        return;
    status_ = result.image ? Status::Succeeded : Status::Failed;
    result_ = std::move(result);
    tellRequesters(&RVImageAsynLoadTaskDelegate::taskDidFinished);
    requesters_.clear();
}

void RVImageAsynLoadTask::retry() {
    {
        const std::scoped_lock lock(mutex_);
        if (status_ != Status::Failed)
            return;
        status_ = Status::Waiting;
    }
    RVImageCache::instance().enqueue(retained(this));
}

void RVImageAsynLoadTask::cancel() {
    {
        const std::scoped_lock lock(mutex_);
        if (status_ != Status::Waiting && status_ != Status::Loading)
            return;
        status_ = Status::Cancelled;
        tellRequesters(&RVImageAsynLoadTaskDelegate::taskDidCanceled);
        requesters_.clear();
    }
    RVImageCache::instance().remove(*this);
}
