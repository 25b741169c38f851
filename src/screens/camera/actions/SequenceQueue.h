#pragma once

#include "screens/camera/actions/RVSequence.h"

#include <deque>

namespace camera {

/// Receives the sequences that are sent to the camera screen, and runs them one at a time in the order of arrival.
/// Each starts on a turn of the loop of its own.
class SequenceQueue : public base::Object, public RVSequenceDelegate {
public:
    /// The function hears when the first sequence arrives, and when the last one has finished.
    explicit SequenceQueue(std::function<void(bool busy)> busyDidChange);

    bool isBusy() const { return !sequences_.empty(); }

private:
    void receivedNewSequence(std::shared_ptr<RVSequence> sequence);
    void sequenceDidFinished(RVSequence& sequence) override;
    void startFirst();

    std::function<void(bool)> busyDidChange_;
    std::deque<std::shared_ptr<RVSequence>> sequences_;
};

}  // namespace camera
