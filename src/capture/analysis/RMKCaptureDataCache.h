#pragma once

#include "capture/RMKMemObject.h"

#include <deque>
#include <mutex>

/// The few frames that wait for the analysis; the oldest give way. Any thread.
class RMKCaptureDataCache {
public:
    /// addMemObject2() leaves out `stepInsert` frames before each one that it keeps.
    explicit RMKCaptureDataCache(size_t maxCacheSize = 5, int stepInsert = 0)
        : maxCacheSize_(maxCacheSize), stepInsert_(stepInsert) {}

    void addMemObject(RMKMemObject frame);
    /// Takes the newest frame and drops the others. Empty when there is none.
    RMKMemObject nextMemObject();

    void addMemObject2(RMKMemObject frame);
    /// The newest frame, which stays.
    RMKMemObject nextMemObject2();

    /// Drops up to that many of the oldest.
    void skip(int count);
    size_t count() const;

private:
    void makeRoom();

    mutable std::mutex mutex_;
    std::deque<RMKMemObject> dataCache_;
    size_t maxCacheSize_;
    int stepInsert_;
    int skiped_ = 0;
    int keptSinceRead_ = 0;
};
