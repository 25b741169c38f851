#pragma once

#include "platform/base/Object.h"
#include "platform/net/RequestQueue.h"

class RVKRequestManager;

class RVKRequestManagerDelegate {
public:
    virtual ~RVKRequestManagerDelegate() = default;
    virtual void queueDidStart(RVKRequestManager&) {}
    virtual void queueDidSuspend(RVKRequestManager&) {}
    virtual void queueDidResume(RVKRequestManager&) {}
    virtual void queueDidCancel(RVKRequestManager&) {}
    virtual void queueDidFinish(RVKRequestManager&) {}
};

/// The queue through which most of the kit's requests run.
class RVKRequestManager {
public:
    enum class Status { Running = 0, Suspended = 1, Finished = 2 };

    static RVKRequestManager& manager();

    Status status() const { return status_; }
    void setDelegate(Weak<RVKRequestManagerDelegate> delegate) { delegate_ = std::move(delegate); }

    void addRequest(std::shared_ptr<net::HttpRequest> request) { queue_.add(std::move(request)); }
    int taskCounts() const { return queue_.count(); }

    void startQueue();
    void suspendQueue();
    void resumeQueue();
    void cancelQueue();
    /// Cancels everything; what is added afterwards waits for startQueue().
    void resetQueue();

private:
    RVKRequestManager();
    void enter(Status status, void (RVKRequestManagerDelegate::*callback)(RVKRequestManager&));

    net::RequestQueue queue_;
    Status status_ = Status::Finished;
    Weak<RVKRequestManagerDelegate> delegate_;
};
