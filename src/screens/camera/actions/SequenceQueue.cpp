#include "screens/camera/actions/SequenceQueue.h"

#include "common/RVEventMgr.h"
#include "platform/base/Dispatch.h"

namespace camera {

SequenceQueue::SequenceQueue(std::function<void(bool)> busyDidChange) : busyDidChange_(std::move(busyDidChange)) {
    const auto commandDidReceived = [this](const base::Notification& command) {
        receivedNewSequence(command.userInfo.value(kSequenceKey).value<std::shared_ptr<RVSequence>>());
    };
    RVEventMgr::Register(this, commandDidReceived, kCommandEvent);
}

void SequenceQueue::receivedNewSequence(std::shared_ptr<RVSequence> sequence) {
    sequence->setDelegate(this);
    sequences_.push_back(std::move(sequence));
    if (sequences_.size() == 1) {
        busyDidChange_(true);
        startFirst();
    }
}

void SequenceQueue::sequenceDidFinished(RVSequence&) {
    sequences_.pop_front();
    if (isBusy())
        startFirst();
    else
        busyDidChange_(false);
}

void SequenceQueue::startFirst() {
    base::post(this, [this] { sequences_.front()->start(); });
}

}  // namespace camera
