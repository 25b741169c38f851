#pragma once

#include "capture/analysis/RMKCaptureDataCache.h"
#include "platform/av/CameraSettings.h"
#include "platform/base/Object.h"

#include <atomic>

/// An analysis of the camera's frames that is too slow to see them all.
class RMKThirdPartyTask : public base::Object {
public:
    /// Whether it wants frames.
    virtual bool isWorking() const { return isWorking_; }
    virtual void setIsWorking(bool working) { isWorking_ = working; }
    av::CameraPosition cameraPosition() const { return cameraPosition_; }
    void setCameraPosition(av::CameraPosition position) { cameraPosition_ = position; }

    RMKCaptureDataCache& dataCache() { return dataCache_; }
    virtual bool runActionInMainThread() const { return false; }
    /// Analyses the newest frame of the cache.
    virtual void action() = 0;

protected:
    /// Takes the newest frame, halved until no side is longer than that. Empty when there is none.
    RMKMemObject nextFrame(int longestSide);

private:
    RMKCaptureDataCache dataCache_;
    std::atomic<bool> isWorking_ = false;
    std::atomic<av::CameraPosition> cameraPosition_ = av::CameraPosition::Back;
};

/// Runs a task's action beside the camera, one at a time and never with a backlog. An action keeps its task alive, so
/// the task may be replaced and the loop ended or destroyed at any moment. Main thread.
class RMKThirdPartyRunLoop {
public:
    const std::shared_ptr<RMKThirdPartyTask>& task() const { return task_; }
    /// Serves this task from now on.
    void start(std::shared_ptr<RMKThirdPartyTask> task) { task_ = std::move(task); }
    void end() { task_.reset(); }
    /// Starts the action, unless the last one is still running.
    void fire();

private:
    std::shared_ptr<RMKThirdPartyTask> task_;
    std::shared_ptr<std::atomic<bool>> busy_ = std::make_shared<std::atomic<bool>>(false);
};
