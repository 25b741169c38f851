#pragma once

#include "platform/base/Timer.h"
#include "sharekit/RVKAction.h"
#include "sharekit/ShareTypes.h"

class RVKSharer;
class RVKShareTask;

class RVKShareTaskDelegate {
public:
    virtual ~RVKShareTaskDelegate() = default;
    virtual void taskDidGetReady(RVKShareTask&) {}
    virtual void taskDidStart(RVKShareTask&) {}
    virtual void taskDidPause(RVKShareTask&) {}
    virtual void taskDidResume(RVKShareTask&) {}
    virtual void taskDidCancel(RVKShareTask&) {}
    virtual void taskDidFinish(RVKShareTask&) {}
    virtual void taskDidFail(RVKShareTask&) {}
};

/// One job for one account. It runs the account's actions for its method in turn, each reply becoming the parameters of
/// the next, and then holds the result. For the main thread.
class RVKShareTask : public base::Object {
public:
    enum class Status { Ready = 0, Running = 1, Paused = 2, Resuming = 3, Cancelled = 4, Finished = 5, Failed = 6 };

    /// A login takes sharekit::loginParams().
    RVKShareTask(std::shared_ptr<RVKSharer> sharer, sharekit::Method method, QVariantMap params = {});

    const std::shared_ptr<RVKSharer>& sharer() const { return sharer_; }
    sharekit::Method method() const { return method_; }
    const QVariantMap& params() const { return params_; }
    const std::vector<RVKAction>& actions() const { return actions_; }
    Status status() const { return status_; }
    /// Random until it is set.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    const Weak<RVKShareTaskDelegate>& delegate() const { return delegate_; }
    void setDelegate(Weak<RVKShareTaskDelegate> delegate) { delegate_ = std::move(delegate); }
    /// Handed to the account when the task starts, or at once if it is running.
    void setUploadProgressDelegate(Weak<sharekit::UploadProgressDelegate> delegate);

    /// A sharekit::ErrorCode or the network's own number. A failed task may have none.
    int errorCode() const { return errorCode_; }
    const std::optional<sharekit::Error>& error() const { return error_; }
    /// The reply of the last action; empty when there was none.
    const QVariantMap& responseData() const { return responseData_; }
    /// A finished upload has at most one of the two links.
    const QString& imageURL() const { return imageURL_; }
    const QString& shortImageURL() const { return shortImageURL_; }
    /// Where a Kanbox upload goes.
    const QString& folder() const { return folder_; }

    /// Runs from the first action, unless the task has finished. An upload first waits timeBetweenUploads(); anything
    /// else may end before this returns.
    void start();
    void cancel();
    /// Makes the task ready again and switches the service on.
    void retry();
    void pause();
    /// Turns a paused upload into one that continues at the next start(), where the network can do that.
    void resume();
    /// Stops all work and makes the task ready, without a callback.
    void remove();

private:
    void actionDidEnd();
    void execute(std::size_t index, const std::optional<QVariantMap>& previousReply = {});
    void enter(Status status, void (RVKShareTaskDelegate::*callback)(RVKShareTask&));
    void stopWork();

    std::shared_ptr<RVKSharer> sharer_;
    sharekit::Method method_;
    QVariantMap params_;
    std::vector<RVKAction> actions_;
    std::size_t currentAction_ = 0;
    Status status_ = Status::Ready;
    int tag_;
    Weak<RVKShareTaskDelegate> delegate_;
    Weak<sharekit::UploadProgressDelegate> uploadProgressDelegate_;
    base::Timer uploadDelay_{this};

    int errorCode_ = sharekit::kNoError;
    std::optional<sharekit::Error> error_;
    QVariantMap responseData_;
    QString imageURL_;
    QString shortImageURL_;
    QString folder_;
};
