#include "capture/saving/RMKPhotoRequest.h"

#include "capture/RMKMediaSession.h"
#include "capture/outputs/RMKMediaPhotoFileOutput.h"
#include "capture/saving/SnapshotKeys.h"
#include "capture/saving/StillFiles.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/ui/Application.h"

#include <QFile>

QVariantMap RMKPhotoRequest::captureInfo() const {
    return userInfo_.value(kRMKMediaSessionSessionInfoForAsyncSave).toMap();
}

QStringList RMKPhotoRequest::stillPaths() const {
    QStringList paths;
    for (const QVariant& import : userInfo_.value(kRMKMediaSessionImportsInfoForAsyncSave).toList())
        paths << import.toMap().value(kRMKMediaImportRelationPathKey).toString();
    paths.removeAll(QString());
    return paths;
}

void RMKPhotoRequest::main() {
    const ui::BackgroundTask task;
    try {
        send(startRequest());
    } catch (const std::exception& exception) {
        base::notifications().post(kRMKMediaSessionPhotoDidFailedNotification, nullptr, captureInfo());
        setStillsAside();
        send(failWithError(ErrorCode::Exception, QString::fromUtf8(exception.what())));
    }
}

void RMKPhotoRequest::setStillsAside() const {
    for (const QString& still : stillPaths())
        QFile::rename(base::libraryPath(still), base::libraryPath(capture::setAsidePath(still)));
}

RMKPhotoRequest::Report RMKPhotoRequest::startRequest() {
    const QVariantMap output = userInfo_.value(kRMKMediaSessionOutputsInfoForAsyncSave).toMap();
    const QString fileName = output.value(kRMKMediaPhotoFileOutputFilePathKey).toString();
    if (!fileName.isEmpty() && base::fileExists(RMKMediaPhotoFileOutput::pathOfPhoto(fileName))) {
        setStillsAside();
        return &RMKPhotoRequestDelegate::requestDidFinished;
    }

    switch (RMKMediaSession(userInfo_).executeSavePhotoWithOperation(*this)) {
    case RMKMediaSession::SaveResult::Cancelled: return &RMKPhotoRequestDelegate::requestDidCancelled;
    case RMKMediaSession::SaveResult::NotWritten:
        base::notifications().post(kPhotoPostponedNotification);  // the queue keeps it
        return failWithError(ErrorCode::NotWritten, fileName + " could not be written");
    case RMKMediaSession::SaveResult::Unreadable:
    case RMKMediaSession::SaveResult::Saved: break;
    }
    for (const QString& still : stillPaths())
        QFile::remove(base::libraryPath(still));
    return &RMKPhotoRequestDelegate::requestDidFinished;
}

RMKPhotoRequest::Report RMKPhotoRequest::failWithError(ErrorCode code, const QString& description) {
    base::logWarning("A photo was not saved, and its still is kept: %@", description);
    error_ = {RMKPhotoRequestErrorDomain, static_cast<int>(code), description};
    return &RMKPhotoRequestDelegate::requestDidFailed;
}

void RMKPhotoRequest::send(Report report) {
    base::post([self = retained(this), report] { self->queue_.notify(report, self); });
}
