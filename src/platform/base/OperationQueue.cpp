#include "platform/base/OperationQueue.h"

#include "platform/base/Dispatch.h"

#include <deque>
#include <mutex>
#include <vector>

namespace base {
namespace {

class FunctionOperation final : public Operation {
public:
    explicit FunctionOperation(std::function<void()> function) : function_(std::move(function)) {}

private:
    void main() override {
        function_();
        release();
    }
    void skipped() override { release(); }

    // Whoever holds the operation should not hold on to what the function captured.
    void release() {
        post([released = std::exchange(function_, nullptr)] {});
    }

    std::function<void()> function_;
};

}  // namespace

struct OperationQueue::State {
    std::mutex mutex;
    std::deque<std::shared_ptr<Operation>> waiting;
    std::vector<std::shared_ptr<Operation>> running;
    int maxConcurrent = 1;
    bool suspended = false;
};

OperationQueue::OperationQueue(int maxConcurrent) : state_(std::make_shared<State>()) {
    state_->maxConcurrent = maxConcurrent;
}

OperationQueue::~OperationQueue() = default;

void OperationQueue::add(std::shared_ptr<Operation> operation) {
    const std::scoped_lock lock(state_->mutex);
    state_->waiting.push_back(std::move(operation));
    startNext(state_);
}

std::shared_ptr<Operation> OperationQueue::add(std::function<void()> function) {
    auto operation = std::make_shared<FunctionOperation>(std::move(function));
    add(operation);
    return operation;
}

// The caller holds the state's mutex.
void OperationQueue::startNext(const std::shared_ptr<State>& state) {
    while (!state->suspended && !state->waiting.empty() && std::ssize(state->running) < state->maxConcurrent) {
        state->running.push_back(std::move(state->waiting.front()));
        state->waiting.pop_front();
        runInBackground([state, operation = state->running.back()] {
            operation->state_ = Operation::State::Executing;
            if (operation->isCancelled())
                operation->skipped();
            else
                operation->main();
            operation->state_ = Operation::State::Finished;

            const std::scoped_lock lock(state->mutex);
            std::erase(state->running, operation);
            startNext(state);
        });
    }
}

void OperationQueue::setSuspended(bool suspended) {
    const std::scoped_lock lock(state_->mutex);
    state_->suspended = suspended;
    startNext(state_);
}

bool OperationQueue::isSuspended() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->suspended;
}

void OperationQueue::cancelAll() {
    std::unique_lock lock(state_->mutex);
    std::vector all(state_->waiting.begin(), state_->waiting.end());
    all.insert(all.end(), state_->running.begin(), state_->running.end());
    lock.unlock();
    for (const auto& operation : all)
        operation->cancel();
}

int OperationQueue::operationCount() const {
    const std::scoped_lock lock(state_->mutex);
    return static_cast<int>(state_->waiting.size() + state_->running.size());
}

void OperationQueue::waitUntilIdle() const {
    blockUntil([this] {
        const std::scoped_lock lock(state_->mutex);
        return state_->running.empty();
    });
}

}  // namespace base
