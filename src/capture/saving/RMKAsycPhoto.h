#pragma once

#include "capture/saving/RMKPhotoRequest.h"

#include <mutex>
#include <vector>

// The sender of each is the request.
inline const QString kAsycQueueCountChangedEvent = QStringLiteral("AsycQueueCountChangedEvent");
inline const QString kAsycRequestDidFinishedEvent = QStringLiteral("AsycRequestDidFinishedEvent");
inline const QString kAsycRequestDidFailedEvent = QStringLiteral("AsycRequestDidFailedEvent");
inline const QString kAsycRequestDidCancelledEvent = QStringLiteral("AsycRequestDidCancelledEvent");

/// Called on the main thread.
class RMKAsycPhotoDelegate {
public:
    virtual void asycPhotoRequestDidFinished(RMKPhotoRequest& /*request*/) {}
    virtual void asycPhotoRequestDidFailed(RMKPhotoRequest& /*request*/) {}
    virtual void asycPhotoRequestDidCancelled(RMKPhotoRequest& /*request*/) {}
    /// A photo that an earlier run could not write is about to be tried again. Its failure was announced then, so its
    /// name may have gone to another: the delegate may change the file name, the partial file and the reserved
    /// dictionary. So is one whose request names no partial file.
    virtual void asycPhotoWillRetry(QVariantMap& /*captureInfo*/) {}

protected:
    ~RMKAsycPhotoDelegate() = default;
};

/// Saves photos in the background, one at a time. Its list is kept in the Library folder, so that the next run saves
/// what this one did not get to, or could not write. Any thread.
class RMKAsycPhoto : public base::Object, public RMKPhotoRequestDelegate {
public:
    static RMKAsycPhoto& asycManager();

    /// Where stills wait; the relative path starts from the Library folder.
    static QString relativeAsycTempFolderPath();
    static QString absoluteAsycTempFolderPath();
    static void createAsycTempFolder();
    static QString requestPlistPath();

    /// Main thread.
    void setDelegate(Weak<RMKAsycPhotoDelegate> delegate) { delegate_ = std::move(delegate); }

    void addPhotoRequest(const std::shared_ptr<RMKPhotoRequest>& request);
    /// Puts it right behind the running one.
    void addPhotoRequestInPriority(const std::shared_ptr<RMKPhotoRequest>& request);
    /// Takes up the requests of the list file that it does not know yet, and the stills that never got into it or were
    /// lost with it. Stills kept aside go once a whole photo holds them. Then it resumes. Main thread, while no photo
    /// is being taken.
    void loadRequestListFromPlist();

    /// Interrupts the running save, which starts again after resumeQueue().
    void pauseQueue();
    void resumeQueue();
    /// Interrupts the running save, which starts again at once. Nothing happens while none runs.
    void cancelAllRequests();

    bool isPaused() const { return asycQueue_.isSuspended(); }
    /// The running one and those that wait.
    int requestCount() const;
    /// Whether one of those is for the photo of that name.
    bool isPhotoRequestExisted(const QString& fileName) const;

private:
    using Requests = std::vector<std::shared_ptr<RMKPhotoRequest>>;

    RMKAsycPhoto() = default;

    void requestDidFinished(const std::shared_ptr<RMKPhotoRequest>& request) override;
    void requestDidFailed(const std::shared_ptr<RMKPhotoRequest>& request) override;
    void requestDidCancelled(const std::shared_ptr<RMKPhotoRequest>& request) override;

    void add(const std::shared_ptr<RMKPhotoRequest>& request, bool inPriority);
    void removeRequest(const std::shared_ptr<RMKPhotoRequest>& request);
    bool knows(const RMKPhotoRequest& request) const;
    QVariantMap prepareRetry(QVariantMap snapshot) const;

    // These need the lock.
    void addRequestToQueue();
    void continueAfterReport();
    bool saveRequestListToPlist() const;

    mutable std::mutex asycLock_;
    base::OperationQueue asycQueue_;
    Requests requestArray_;
    /// Those whose photo could not be written. They stay in the list file for the next run.
    Requests unwritten_;
    /// Those that left stills without a whole photo to hold them. They stay in the list file until one does.
    Requests setAside_;
    /// The first request has been given to the queue and has not reported yet.
    bool isActive_ = false;
    Weak<RMKAsycPhotoDelegate> delegate_;
};
