#include "capture/saving/RMKPhotoRequest.h"

#include "capture/RMKMediaSession.h"
#include "capture/outputs/RMKMediaPhotoFileOutput.h"
#include "capture/saving/SnapshotKeys.h"
#include "capture/saving/StillFiles.h"
#include "memory/SystemHeap.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/image/Codec.h"
#include "platform/ui/Application.h"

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

QString RMKPhotoRequest::photoFileName() const {
    return userInfo_.value(kRMKMediaSessionOutputsInfoForAsyncSave)
        .toMap()
        .value(kRMKMediaPhotoFileOutputFilePathKey)
        .toString();
}

bool RMKPhotoRequest::holdsWholePhoto() const {
    const QString fileName = photoFileName();
    return !fileName.isEmpty() && image::pixelSizeOfFile(RMKMediaPhotoFileOutput::pathOfPhoto(fileName)).has_value();
}

// A still that is left in the folder under its own name would be saved again at the next start, as one that its
// request never reached; so one that cannot be deleted is kept aside as well.
void RMKPhotoRequest::letGoOfStills(bool mayDelete) {
    keepsStillsAside_ = !mayDelete || !capture::deleteStills(stillPaths());
}

bool RMKPhotoRequest::settleStillsAside() const {
    const QStringList stills = stillPaths();
    if (holdsWholePhoto())
        return !capture::deleteStills(stills);
    capture::setStillsAside(stills);
    return capture::isAnyStillLeft(stills);
}

void RMKPhotoRequest::main() {
    const ui::BackgroundTask task;
    // The photo is announced, and its record may be complete, before the save has freed its pictures.
    const memory::PictureWork work;
    try {
        send(startRequest());
    } catch (const std::exception& exception) {
        base::notifications().post(kRMKMediaSessionPhotoDidFailedNotification, nullptr, captureInfo());
        letGoOfStills(holdsWholePhoto());
        send(failWithError(ErrorCode::Exception, QString::fromUtf8(exception.what())));
    }
}

RMKPhotoRequest::Report RMKPhotoRequest::startRequest() {
    const QString fileName = photoFileName();
    if (!fileName.isEmpty() && base::fileExists(RMKMediaPhotoFileOutput::pathOfPhoto(fileName))) {
        // An earlier run wrote it and ended before its request left the list.
        letGoOfStills(holdsWholePhoto());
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
    letGoOfStills(true);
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
