#include "capture/analysis/RMKPanoramaTask.h"

namespace {

constexpr int kLongestSide = 640;

}  // namespace

void RMKPanoramaTask::setIsWorking(bool working) {
    if (pmkWrapper_->isWorking())
        pmkWrapper_->stopWork();
    else if (working)
        pmkWrapper_->startWork();
}

void RMKPanoramaTask::action() {
    if (const RMKMemObject frame = nextFrame(kLongestSide); !frame.isEmpty())
        pmkWrapper_->preProcessFrame(frame);
}
