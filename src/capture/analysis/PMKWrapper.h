#pragma once

#include "capture/RMKMemObject.h"
#include "capture/analysis/PMKDelegate.h"
#include "platform/base/Timer.h"
#include "vision/panorama/Panorama.h"

/// One sweep after another through the panorama engine. It takes a frame at a time, each on a later turn of the loop,
/// and drops those that come meanwhile. Main thread.
class PMKWrapper : public base::Object {
public:
    void setDelegate(Weak<PMKDelegate> delegate) { delegate_ = std::move(delegate); }
    /// In points.
    void setThumbSize(QSizeF size) { thumbSize_ = size; }

    bool isWorking() const { return isWorking_; }
    void startWork();
    /// Stitches the frames that were kept.
    void stopWork();
    void cancelWork();

    /// A frame as the camera delivers it. The first one of a sweep sets the engine up.
    void preProcessFrame(const RMKMemObject& frame);

    /// The stitched picture, upright; empty when there is none.
    const RMKMemObject& resultData() const { return resultData_; }

private:
    struct Sweep {
        device::Orientation held = device::Orientation::LandscapeLeft;
        bool isInited = false;
        panorama::Handle engine;
        panorama::Direction direction = panorama::Direction::None;
        bool canAcceptFrame = true;
        int frameCounter = 0;
        int lastUsedFrame = 0;
        int keptFrames = 0;
    };

    void reset();
    /// Runs a step on a later turn of the loop, unless the sweep has been dropped by then.
    void enqueue(std::function<void(Sweep&)> step);
    static void initPMKLib(Sweep& sweep, const RMKMemObject& upright);
    void preProcessTask(Sweep& sweep, const RMKMemObject& upright, int gap);
    /// These answer whether the sweep goes on.
    bool didKeep(Sweep& sweep, const RMKMemObject& upright);
    bool forceStop();
    void postProcessTask(Sweep& sweep);

    Weak<PMKDelegate> delegate_;
    QSizeF thumbSize_{30, 30};
    bool isWorking_ = false;
    std::shared_ptr<Sweep> sweep_;
    RMKMemObject resultData_;
    base::Timer reportTimer_{this};
};
