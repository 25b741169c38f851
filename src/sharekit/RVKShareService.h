#pragma once

#include "sharekit/RVKShareTask.h"

class RVKShareService;

/// The task notifications carry a std::shared_ptr<RVKShareTask> under "ShareTask", and those of the queue an
/// RVKShareService* under "ShareService".
inline const QString kRVKshareServiceTaskDidStartNotification = QStringLiteral("RVKShareServiceTaskDidStart");
inline const QString kRVKShareServiceTaskDidGetReadyNotification = QStringLiteral("RVKShareServiceTaskDidGetReady");
inline const QString kRVKshareServiceTaskDidPauseNotification = QStringLiteral("RVKShareServiceTaskDidPause");
inline const QString kRVKshareServiceTaskDidResumeNotification = QStringLiteral("RVKShareServiceTaskDidResume");
inline const QString kRVKshareServiceTaskDidCancelNotification = QStringLiteral("RVKShareServiceTaskDidCancel");
inline const QString kRVKshareServiceTaskDidFinishNotification = QStringLiteral("RVKShareServiceTaskDidFinish");
inline const QString kRVKshareServiceTaskDidFailNotification = QStringLiteral("RVKShareServiceTaskDidFail");
inline const QString kRVKshareServiceTaskQueueDidChangeNotification =
    QStringLiteral("RVKShareServiceTaskQueueDidChange");
inline const QString kRVKshareServiceTaskQueueDidFinishNotification =
    QStringLiteral("RVKShareServiceTaskQueueDidFinish");

/// A callback may do anything to the queue; the task stays alive until it returns.
class RVKShareServiceDelegate {
public:
    virtual ~RVKShareServiceDelegate() = default;
    virtual void shareServiceTaskDidGetReady(RVKShareTask&) {}
    virtual void shareServiceTaskDidStart(RVKShareTask&) {}
    virtual void shareServiceTaskDidPause(RVKShareTask&) {}
    virtual void shareServiceTaskDidResume(RVKShareTask&) {}
    virtual void shareServiceTaskDidCancel(RVKShareTask&) {}
    virtual void shareServiceTaskDidFinish(RVKShareTask&) {}
    virtual void shareServiceTaskDidFail(RVKShareTask&) {}
    virtual void shareServiceTaskQueueDidChange(RVKShareService&) {}
    virtual void shareServiceTaskQueueDidFinish(RVKShareService&) {}
};

/// The logged-in accounts, and the queue of tasks, of which one runs at a time. For the main thread.
class RVKShareService : public base::Object, public RVKShareTaskDelegate {
public:
    using Sharers = std::vector<std::shared_ptr<RVKSharer>>;
    using Tasks = std::vector<std::shared_ptr<RVKShareTask>>;

    /// The first call loads the accounts and starts to watch the connection.
    static RVKShareService& shareService();

    const Weak<RVKShareServiceDelegate>& delegate() const { return delegate_; }
    void setDelegate(Weak<RVKShareServiceDelegate> delegate) { delegate_ = std::move(delegate); }

    /// In display order. Whoever changes the list, or an account's settings, calls saveSharers().
    Sharers& sharers() { return sharers_; }
    /// Appends the accounts of the accounts file.
    void loadSharers();
    void saveSharers() const;
    /// Puts the last account in the place of an earlier login of the same person, whose settings it takes over, or
    /// else behind the others of its network. Saves.
    void cleanAndSortSharer();
    /// Removes every account of that network and user. Saves.
    void removeExistSharer(const RVKSharer& sharer);

    /// Tasks stay here, however they end, until they are removed.
    const Tasks& tasks() const { return tasks_; }
    /// Ignores a task that is queued already.
    void addTask(std::shared_ptr<RVKShareTask> task);
    /// Ignores a task whose tag is queued already.
    void addTask(std::shared_ptr<RVKShareTask> task, int tag);
    /// Starts the next task, unless one is running. The queue moves on only through this.
    void doTask();
    void cancelTask(const RVKShareTask& task) { cancelTaskWithTag(task.tag()); }
    void cancelTaskWithTag(int tag);
    void removeTask(RVKShareTask& task);
    void removeTaskWithTag(int tag);
    /// Stops and drops all tasks. Nobody is told.
    void cleanTasks();

    std::shared_ptr<RVKShareTask> taskWithTag(int tag) const;
    /// The first that is running or paused.
    std::shared_ptr<RVKShareTask> currentRunningTask() const;
    bool isBusy() const { return currentRunningTask() != nullptr; }
    /// Those that are ready, running or paused.
    int remainTasksCount() const;
    bool isFinishQueue() const { return !tasks_.empty() && remainTasksCount() == 0; }

    /// While it is off doTask() starts nothing; what runs goes on.
    bool serviceEnabled() const { return serviceEnabled_; }
    void setServiceEnabled(bool enabled) { serviceEnabled_ = enabled; }

private:
    RVKShareService();

    void taskDidGetReady(RVKShareTask& task) override;
    void taskDidStart(RVKShareTask& task) override;
    void taskDidPause(RVKShareTask& task) override;
    void taskDidResume(RVKShareTask& task) override;
    void taskDidCancel(RVKShareTask& task) override;
    void taskDidFinish(RVKShareTask& task) override;
    void taskDidFail(RVKShareTask& task) override;

    void passOn(const QString& name, void (RVKShareServiceDelegate::*callback)(RVKShareTask&), RVKShareTask& task);
    void tell(const QString& name, void (RVKShareServiceDelegate::*callback)(RVKShareService&));
    void queueDidChange();

    Sharers sharers_;
    Tasks tasks_;
    bool serviceEnabled_ = true;
    Weak<RVKShareServiceDelegate> delegate_;
};
