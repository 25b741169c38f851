#pragma once

#include "platform/base/Object.h"

#include <atomic>

namespace base {

/// A piece of background work that can be cancelled.
class Operation : public Object {
public:
    /// One that has not started never runs; a running one is expected to look at isCancelled().
    virtual void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    bool isExecuting() const { return state_ == State::Executing; }
    bool isFinished() const { return state_ == State::Finished; }

protected:
    virtual void main() = 0;
    /// Called on the queue's thread instead of main() when it was cancelled before it started.
    virtual void skipped() {}

private:
    friend class OperationQueue;
    enum class State { Waiting, Executing, Finished };

    std::atomic<bool> cancelled_ = false;
    std::atomic<State> state_ = State::Waiting;
};

/// Runs operations in the background, in order. By default it is a serial queue: one at a time. Operations are
/// released on the main thread, and those that are waiting still run after the queue is destroyed. Any thread.
class OperationQueue {
public:
    explicit OperationQueue(int maxConcurrent = 1);
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;
    ~OperationQueue();

    void add(std::shared_ptr<Operation> operation);
    std::shared_ptr<Operation> add(std::function<void()> function);

    /// A suspended queue starts nothing; what is running goes on.
    void setSuspended(bool suspended);
    bool isSuspended() const;

    void cancelAll();
    /// Waiting and running.
    int operationCount() const;
    /// Returns when nothing is running or able to start.
    void waitUntilIdle() const;

private:
    struct State;
    static void startNext(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

}  // namespace base
