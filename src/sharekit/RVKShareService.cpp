#include "sharekit/RVKShareService.h"

#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/RVNetworkManager.h"
#include "sharekit/networks/Networks.h"

#include <QCoreApplication>

#include <algorithm>

using Delegate = RVKShareServiceDelegate;
using TaskStatus = RVKShareTask::Status;

namespace {

const QString kAccountsKey = QStringLiteral("shareAccounts");

QString accountsPath() {
    return base::libraryPath("ShareInfo/Sharer.plist");
}

std::shared_ptr<RVKShareTask> firstOf(auto first, auto last, std::initializer_list<TaskStatus> statuses) {
    const auto found =
        std::find_if(first, last, [&](const auto& task) { return std::ranges::count(statuses, task->status()) > 0; });
    return found == last ? nullptr : *found;
}

}  // namespace

RVKShareService& RVKShareService::shareService() {
    static RVKShareService service;
    return service;
}

RVKShareService::RVKShareService() {
    loadSharers();
    RVNetworkManager::manager().startListenNetwork();
    // Requests and timers must end while the event loop still exists.
    qAddPostRoutine([] {
        shareService().cleanTasks();
        shareService().sharers_.clear();
    });
}

void RVKShareService::loadSharers() {
    for (const QVariant& element : base::readPlist(accountsPath()).toMap().value(kAccountsKey).toList()) {
        for (const QVariant& account : element.toMap()) {
            const QVariantMap values = account.toMap();
            if (const auto sharer = sharekit::makeSharer(values["className"].toString())) {
                sharer->restore(values);
                sharers_.push_back(sharer);
            }
        }
    }
}

void RVKShareService::saveSharers() const {
    QVariantList elements;
    for (const auto& sharer : sharers_) {
        if (!sharer->userID().isEmpty())
            elements.append(QVariantMap{{sharer->className() + '_' + sharer->userID(), sharer->saveValues()}});
    }
    base::writePlist(accountsPath(), QVariantMap{{kAccountsKey, elements}}, base::PlistFormat::Xml,
                     base::FileAccess::Private);
}

void RVKShareService::cleanAndSortSharer() {
    if (!sharers_.empty()) {
        const auto added = sharers_.back();
        sharers_.pop_back();
        const auto earlier = std::ranges::find_if(sharers_, [&](const auto& s) { return s->isSameAccount(*added); });
        if (earlier != sharers_.end()) {
            added->featureSettingsDict().insert((*earlier)->featureSettingsDict());
            *earlier = added;
        } else {
            const auto last = std::find_if(sharers_.rbegin(), sharers_.rend(),
                                           [&](const auto& s) { return s->sharerType() == added->sharerType(); });
            sharers_.insert(last == sharers_.rend() ? sharers_.end() : last.base(), added);
        }
    }
    saveSharers();
}

void RVKShareService::removeExistSharer(const RVKSharer& sharer) {
    const auto alive = retained(&sharer);
    std::erase_if(sharers_, [&](const auto& listed) { return listed->isSameAccount(sharer); });
    saveSharers();
}

void RVKShareService::addTask(std::shared_ptr<RVKShareTask> task) {
    task->setDelegate(this);
    if (std::ranges::count(tasks_, task) > 0)
        return;
    tasks_.push_back(std::move(task));
    queueDidChange();
}

void RVKShareService::addTask(std::shared_ptr<RVKShareTask> task, int tag) {
    task->setDelegate(this);
    task->setTag(tag);
    if (!taskWithTag(tag))
        addTask(std::move(task));
}

void RVKShareService::doTask() {
    if (!serviceEnabled_)
        return;
    for (const auto& task : tasks_) {
        if (!task->delegate())
            task->setDelegate(this);
    }
    if (firstOf(tasks_.begin(), tasks_.end(), {TaskStatus::Running}))
        return;

    auto next = firstOf(tasks_.rbegin(), tasks_.rend(), {TaskStatus::Resuming});
    if (!next)
        next = firstOf(tasks_.begin(), tasks_.end(), {TaskStatus::Ready, TaskStatus::Paused});
    if (!next)
        tell(kRVKshareServiceTaskQueueDidFinishNotification, &Delegate::shareServiceTaskQueueDidFinish);
    else if (next->status() == TaskStatus::Paused)
        next->resume();
    else
        next->start();
}

void RVKShareService::cancelTaskWithTag(int tag) {
    if (const auto task = taskWithTag(tag))
        task->cancel();
}

void RVKShareService::removeTask(RVKShareTask& task) {
    const auto queued = retained(&task);
    if (std::erase(tasks_, queued) == 0)
        return;
    task.setDelegate(nullptr);
    task.remove();
    queueDidChange();
}

void RVKShareService::removeTaskWithTag(int tag) {
    if (const auto task = taskWithTag(tag))
        removeTask(*task);
}

void RVKShareService::cleanTasks() {
    for (const auto& task : std::exchange(tasks_, {}))
        task->remove();
}

std::shared_ptr<RVKShareTask> RVKShareService::taskWithTag(int tag) const {
    const auto found = std::ranges::find(tasks_, tag, &RVKShareTask::tag);
    return found == tasks_.end() ? nullptr : *found;
}

std::shared_ptr<RVKShareTask> RVKShareService::currentRunningTask() const {
    return firstOf(tasks_.begin(), tasks_.end(), {TaskStatus::Running, TaskStatus::Paused});
}

int RVKShareService::remainTasksCount() const {
    return int(std::ranges::count_if(tasks_, [](const auto& task) { return task->status() <= TaskStatus::Paused; }));
}

void RVKShareService::taskDidGetReady(RVKShareTask& task) {
    passOn(kRVKShareServiceTaskDidGetReadyNotification, &Delegate::shareServiceTaskDidGetReady, task);
}

void RVKShareService::taskDidStart(RVKShareTask& task) {
    passOn(kRVKshareServiceTaskDidStartNotification, &Delegate::shareServiceTaskDidStart, task);
}

void RVKShareService::taskDidPause(RVKShareTask& task) {
    passOn(kRVKshareServiceTaskDidPauseNotification, &Delegate::shareServiceTaskDidPause, task);
}

void RVKShareService::taskDidResume(RVKShareTask& task) {
    passOn(kRVKshareServiceTaskDidResumeNotification, &Delegate::shareServiceTaskDidResume, task);
}

void RVKShareService::taskDidCancel(RVKShareTask& task) {
    passOn(kRVKshareServiceTaskDidCancelNotification, &Delegate::shareServiceTaskDidCancel, task);
}

void RVKShareService::taskDidFinish(RVKShareTask& task) {
    passOn(kRVKshareServiceTaskDidFinishNotification, &Delegate::shareServiceTaskDidFinish, task);
}

void RVKShareService::taskDidFail(RVKShareTask& task) {
    passOn(kRVKshareServiceTaskDidFailNotification, &Delegate::shareServiceTaskDidFail, task);
}

void RVKShareService::passOn(const QString& name, void (Delegate::*callback)(RVKShareTask&), RVKShareTask& task) {
    base::notifications().post(name, nullptr, {{"ShareTask", QVariant::fromValue(retained(&task))}});
    delegate_.notify(callback, task);
}

void RVKShareService::tell(const QString& name, void (Delegate::*callback)(RVKShareService&)) {
    base::notifications().post(name, nullptr, {{"ShareService", QVariant::fromValue(this)}});
    delegate_.notify(callback, *this);
}

void RVKShareService::queueDidChange() {
    tell(kRVKshareServiceTaskQueueDidChangeNotification, &Delegate::shareServiceTaskQueueDidChange);
}
