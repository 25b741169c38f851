#pragma once

#include "capture/Error.h"
#include "platform/base/OperationQueue.h"

#include <QVariantMap>

#include <optional>

class RMKPhotoRequest;

inline const QString RMKPhotoRequestErrorDomain = QStringLiteral("RMKPhotoRequestErrorDomain");

/// Hears exactly one of these for each run of a request, on the main thread.
class RMKPhotoRequestDelegate {
public:
    virtual void requestDidFinished(const std::shared_ptr<RMKPhotoRequest>& /*request*/) {}
    virtual void requestDidFailed(const std::shared_ptr<RMKPhotoRequest>& /*request*/) {}
    virtual void requestDidCancelled(const std::shared_ptr<RMKPhotoRequest>& /*request*/) {}

protected:
    ~RMKPhotoRequestDelegate() = default;
};

/// The save of one photo from its snapshot. Once it has begun to write, cancelling no longer stops it. The still is
/// deleted once its photo is written, and kept for the next try when it could not be. When the photo was there
/// already or the run broke off, the still is deleted if a whole photo holds it, and otherwise kept aside until one
/// does.
class RMKPhotoRequest : public base::Operation {
public:
    enum class ErrorCode { Exception = 10, NotWritten };

    explicit RMKPhotoRequest(QVariantMap snapshot, int tag = 0) : userInfo_(std::move(snapshot)), tag_(tag) {}

    /// The snapshot.
    const QVariantMap& userInfo() const { return userInfo_; }
    int tag() const { return tag_; }
    /// What the photo was taken with.
    QVariantMap captureInfo() const;
    /// The stills that it is made of, relative to the Library folder.
    QStringList stillPaths() const;
    /// Valid once it has reported.
    const std::optional<capture::Error>& error() const { return error_; }
    /// Valid once it has reported: its stills are still there, though it will not save them.
    bool keepsStillsAside() const { return keepsStillsAside_; }
    /// For one whose stills are kept aside: deletes them once a whole photo holds them, and answers whether any is
    /// left.
    bool settleStillsAside() const;

    /// Main thread, or before the request is started.
    void setQueue(Weak<RMKPhotoRequestDelegate> queue) { queue_ = std::move(queue); }

private:
    using Report = void (RMKPhotoRequestDelegate::*)(const std::shared_ptr<RMKPhotoRequest>&);

    void main() override;
    void skipped() override { send(&RMKPhotoRequestDelegate::requestDidCancelled); }
    Report startRequest();
    Report failWithError(ErrorCode code, const QString& description);
    QString photoFileName() const;
    bool holdsWholePhoto() const;
    void letGoOfStills(bool mayDelete);
    void send(Report report);

    const QVariantMap userInfo_;
    const int tag_;
    Weak<RMKPhotoRequestDelegate> queue_;
    std::optional<capture::Error> error_;
    bool keepsStillsAside_ = false;
};
