#include "sharekit/RVKRequestManager.h"

using Delegate = RVKRequestManagerDelegate;

RVKRequestManager& RVKRequestManager::manager() {
    static RVKRequestManager manager;
    return manager;
}

RVKRequestManager::RVKRequestManager() {
    queue_.onEmpty([this] { enter(Status::Finished, &Delegate::queueDidFinish); });
}

void RVKRequestManager::startQueue() {
    queue_.setSuspended(false);
    enter(Status::Running, &Delegate::queueDidStart);
}

void RVKRequestManager::suspendQueue() {
    queue_.setSuspended(true);
    enter(Status::Suspended, &Delegate::queueDidSuspend);
}

void RVKRequestManager::resumeQueue() {
    queue_.setSuspended(false);
    enter(Status::Running, &Delegate::queueDidResume);
}

void RVKRequestManager::cancelQueue() {
    queue_.cancelAll();
    enter(Status::Finished, &Delegate::queueDidCancel);
}

void RVKRequestManager::resetQueue() {
    queue_.setSuspended(true);
    queue_.cancelAll();
    status_ = Status::Finished;
}

void RVKRequestManager::enter(Status status, void (Delegate::*callback)(RVKRequestManager&)) {
    status_ = status;
    delegate_.notify(callback, *this);
}
