#include "capture/analysis/RMKThirdPartyRunLoop.h"

#include "platform/base/Dispatch.h"

RMKMemObject RMKThirdPartyTask::nextFrame(int longestSide) {
    const RMKMemObject frame = dataCache_.nextMemObject();
    float scale = 1;
    for (int side = std::max(frame.imageSize().width(), frame.imageSize().height()); side > longestSide; side /= 2)
        scale /= 2;
    return frame.withLowScale(scale);
}

void RMKThirdPartyRunLoop::fire() {
    if (!task_)
        return;
    if (task_->runActionInMainThread()) {
        base::post([task = task_] { task->action(); });
    } else if (!busy_->exchange(true)) {
        base::runInBackground([task = task_, busy = busy_] {
            task->action();
            *busy = false;
        });
    }
}
