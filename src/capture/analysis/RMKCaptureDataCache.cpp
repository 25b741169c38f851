#include "capture/analysis/RMKCaptureDataCache.h"

#include "platform/base/Log.h"

void RMKCaptureDataCache::addMemObject(RMKMemObject frame) {
    const std::scoped_lock lock(mutex_);
    makeRoom();
    dataCache_.push_back(std::move(frame));
}

RMKMemObject RMKCaptureDataCache::nextMemObject() {
    const std::scoped_lock lock(mutex_);
    const auto frames = std::exchange(dataCache_, {});
    return frames.empty() ? RMKMemObject() : frames.back();
}

void RMKCaptureDataCache::addMemObject2(RMKMemObject frame) {
    const std::scoped_lock lock(mutex_);
    makeRoom();
    if (skiped_++ < stepInsert_)
        return;
    dataCache_.push_back(std::move(frame));
    skiped_ = 0;
    ++keptSinceRead_;
}

RMKMemObject RMKCaptureDataCache::nextMemObject2() {
    const std::scoped_lock lock(mutex_);
    base::logInfo("n = %i", std::exchange(keptSinceRead_, 0));
    return dataCache_.empty() ? RMKMemObject() : dataCache_.back();
}

void RMKCaptureDataCache::skip(int count) {
    const std::scoped_lock lock(mutex_);
    dataCache_.erase(dataCache_.begin(), dataCache_.begin() + std::clamp<ptrdiff_t>(count, 0, std::ssize(dataCache_)));
}

size_t RMKCaptureDataCache::count() const {
    const std::scoped_lock lock(mutex_);
    return dataCache_.size();
}

void RMKCaptureDataCache::makeRoom() {
    while (!dataCache_.empty() && dataCache_.size() >= maxCacheSize_)
        dataCache_.pop_front();
}
