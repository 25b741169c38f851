#include "capture/saving/RMKAsycPhoto.h"

#include "capture/CaptureInfo.h"
#include "capture/saving/SnapshotKeys.h"
#include "capture/saving/StillFiles.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/ui/Application.h"

#include <QDir>

namespace {

const QString kRequestInfo = QStringLiteral("RequestInfo");
const QString kRequestTag = QStringLiteral("RequestTag");
const QString kRequestUnwritten = QStringLiteral("RequestUnwritten");
const QString kRequestSetAside = QStringLiteral("RequestSetAside");

QString fileNameOf(const QVariantMap& captureInfo) {
    return captureInfo.value(kRMKMediaSessionPropertyPhotoDictionary)
        .toMap()
        .value(kRMKMediaSessionPropertyFilePath)
        .toString();
}

/// An older build wrote the photo beside its name, and its requests say nothing of a partial file.
bool namesPartialFile(const QVariantMap& captureInfo) {
    return !captureInfo.value(kRMKMediaSessionPropertyPhotoDictionary)
                .toMap()
                .value(kRMKMediaSessionPropertyPartialFilePath)
                .toString()
                .isEmpty();
}

QVariantMap entryOf(const RMKPhotoRequest& request) {
    return {{kRequestInfo, request.userInfo()}, {kRequestTag, request.tag()}};
}

/// A file that is no list is kept aside, since it alone says how its stills were to be developed.
QVariantList readEntries(const QString& path) {
    if (!base::fileExists(path))
        return {};
    const QVariant list = base::readPlist(path);
    if (list.typeId() != QMetaType::QVariantList) {
        base::logWarning("The list of photos to save is damaged. They are saved as the camera took them.");
        base::moveFile(path, path + ".damaged");
    }
    return list.toList();
}

/// Entries for the stills that the list does not know of: it is lost, or the disk filled up, or the program died
/// between a still and its request, while the list may have been written for others. They are saved without their
/// effects, under names that are yet to be given.
QVariantList entriesForUnlistedStills(const QVariantList& entries) {
    QStringList listed;
    for (const QVariant& entry : entries)
        listed += RMKPhotoRequest(entry.toMap().value(kRequestInfo).toMap()).stillPaths();

    QVariantList found;
    const QDir folder(RMKAsycPhoto::absoluteAsycTempFolderPath());
    for (const QFileInfo& still : folder.entryInfoList({"*.jpg"}, QDir::Files, QDir::Time | QDir::Reversed)) {
        const QString path = RMKAsycPhoto::relativeAsycTempFolderPath() + '/' + still.fileName();
        if (!listed.contains(path))
            found << QVariantMap{{kRequestInfo, capture::plainSnapshot(path)}, {kRequestUnwritten, true}};
    }
    return found;
}

}  // namespace

RMKAsycPhoto& RMKAsycPhoto::asycManager() {
    static auto& manager = *new RMKAsycPhoto;  // a still may arrive while statics are being destroyed
    return manager;
}

QString RMKAsycPhoto::relativeAsycTempFolderPath() {
    return QStringLiteral("AyscTemp");
}

QString RMKAsycPhoto::absoluteAsycTempFolderPath() {
    return base::libraryPath(relativeAsycTempFolderPath());
}

void RMKAsycPhoto::createAsycTempFolder() {
    base::makeFolder(absoluteAsycTempFolderPath());
}

QString RMKAsycPhoto::requestPlistPath() {
    return base::libraryPath("AsycRequest.plist");
}

void RMKAsycPhoto::addPhotoRequest(const std::shared_ptr<RMKPhotoRequest>& request) {
    add(request, false);
}

void RMKAsycPhoto::addPhotoRequestInPriority(const std::shared_ptr<RMKPhotoRequest>& request) {
    add(request, true);
}

void RMKAsycPhoto::add(const std::shared_ptr<RMKPhotoRequest>& request, bool inPriority) {
    std::unique_lock lock(asycLock_);
    auto listed = std::ranges::find(requestArray_, request);
    const bool isNew = listed == requestArray_.end();
    if (isNew) {
        request->setQueue(this);
        listed = requestArray_.insert(listed, request);
    }
    if (const auto next = requestArray_.begin() + (isActive_ ? 1 : 0); inPriority && listed > next)
        std::rotate(next, listed, listed + 1);
    saveRequestListToPlist();
    addRequestToQueue();
    lock.unlock();

    if (isNew)
        base::notifications().post(kAsycQueueCountChangedEvent, request.get());
}

void RMKAsycPhoto::loadRequestListFromPlist() {
    QVariantList entries = readEntries(requestPlistPath());
    entries += entriesForUnlistedStills(entries);

    Requests loaded;
    Requests setAside;
    for (const QVariant& value : entries) {
        const QVariantMap entry = value.toMap();
        const RMKPhotoRequest stored(entry.value(kRequestInfo).toMap());
        if (stored.userInfo().isEmpty() || knows(stored))
            continue;
        if (entry.value(kRequestSetAside).toBool()) {
            setAside.push_back(std::make_shared<RMKPhotoRequest>(stored.userInfo(), entry.value(kRequestTag).toInt()));
            continue;
        }
        // A request without a partial file is given one as a retry is, with a new name.
        const bool isRetry = entry.value(kRequestUnwritten).toBool() || !namesPartialFile(stored.captureInfo());
        loaded.push_back(std::make_shared<RMKPhotoRequest>(
            isRetry ? prepareRetry(stored.userInfo()) : stored.userInfo(), entry.value(kRequestTag).toInt()));
        loaded.back()->setQueue(this);
    }
    {
        const std::scoped_lock lock(asycLock_);
        // Those of this run are looked at again too, as their photos may have come since.
        setAside.insert(setAside.begin(), setAside_.begin(), setAside_.end());
        setAside_.clear();
        bool isAnySettled = false;
        for (const auto& request : setAside) {
            if (request->settleStillsAside())
                setAside_.push_back(request);
            else
                isAnySettled = true;
        }
        requestArray_.insert(requestArray_.end(), loaded.begin(), loaded.end());
        if (!loaded.empty() || isAnySettled)
            saveRequestListToPlist();
    }
    resumeQueue();
}

bool RMKAsycPhoto::knows(const RMKPhotoRequest& request) const {
    const auto isSamePhoto = [&](const auto& other) { return other->stillPaths() == request.stillPaths(); };
    const std::scoped_lock lock(asycLock_);
    return std::ranges::any_of(requestArray_, isSamePhoto) || std::ranges::any_of(unwritten_, isSamePhoto) ||
           std::ranges::any_of(setAside_, isSamePhoto);
}

QVariantMap RMKAsycPhoto::prepareRetry(QVariantMap snapshot) const {
    QVariantMap info = snapshot.value(kRMKMediaSessionSessionInfoForAsyncSave).toMap();
    delegate_.notify(&RMKAsycPhotoDelegate::asycPhotoWillRetry, info);
    QVariantMap output = snapshot.value(kRMKMediaSessionOutputsInfoForAsyncSave).toMap();
    output[kRMKMediaPhotoFileOutputFilePathKey] = fileNameOf(info);
    snapshot[kRMKMediaSessionSessionInfoForAsyncSave] = info;
    snapshot[kRMKMediaSessionOutputsInfoForAsyncSave] = output;
    return snapshot;
}

// A cancelled request still reports, and its report puts a fresh one in its place. Until then it counts as active, so
// a resume in between starts nothing.
void RMKAsycPhoto::pauseQueue() {
    const std::scoped_lock lock(asycLock_);
    if (asycQueue_.isSuspended())
        return;
    asycQueue_.cancelAll();
    asycQueue_.setSuspended(true);
}

void RMKAsycPhoto::resumeQueue() {
    const std::scoped_lock lock(asycLock_);
    asycQueue_.setSuspended(false);
    addRequestToQueue();
}

void RMKAsycPhoto::cancelAllRequests() {
    const std::scoped_lock lock(asycLock_);
    asycQueue_.cancelAll();
}

int RMKAsycPhoto::requestCount() const {
    const std::scoped_lock lock(asycLock_);
    return static_cast<int>(requestArray_.size());
}

bool RMKAsycPhoto::isPhotoRequestExisted(const QString& fileName) const {
    const std::scoped_lock lock(asycLock_);
    return std::ranges::any_of(requestArray_,
                               [&](const auto& request) { return fileNameOf(request->captureInfo()) == fileName; });
}

void RMKAsycPhoto::requestDidFinished(const std::shared_ptr<RMKPhotoRequest>& request) {
    removeRequest(request);
    delegate_.notify(&RMKAsycPhotoDelegate::asycPhotoRequestDidFinished, *request);
    base::notifications().post(kAsycRequestDidFinishedEvent, request.get());
    base::notifications().post(kAsycQueueCountChangedEvent, request.get());
}

void RMKAsycPhoto::requestDidFailed(const std::shared_ptr<RMKPhotoRequest>& request) {
    removeRequest(request);
    delegate_.notify(&RMKAsycPhotoDelegate::asycPhotoRequestDidFailed, *request);
    base::notifications().post(kAsycRequestDidFailedEvent, request.get());
}

void RMKAsycPhoto::requestDidCancelled(const std::shared_ptr<RMKPhotoRequest>& request) {
    {
        // An operation runs only once.
        const auto fresh = std::make_shared<RMKPhotoRequest>(request->userInfo(), request->tag());
        fresh->setQueue(this);
        const std::scoped_lock lock(asycLock_);
        std::ranges::replace(requestArray_, request, fresh);
        continueAfterReport();
    }
    delegate_.notify(&RMKAsycPhotoDelegate::asycPhotoRequestDidCancelled, *request);
    base::notifications().post(kAsycRequestDidCancelledEvent, request.get());
}

void RMKAsycPhoto::removeRequest(const std::shared_ptr<RMKPhotoRequest>& request) {
    const std::scoped_lock lock(asycLock_);
    std::erase(requestArray_, request);
    if (request->error() && request->error()->code == static_cast<int>(RMKPhotoRequest::ErrorCode::NotWritten))
        unwritten_.push_back(request);
    if (request->keepsStillsAside())
        setAside_.push_back(request);
    // A list that could not be written still holds the request to run at the next start, which needs its stills under
    // their own names.
    if (saveRequestListToPlist() && request->keepsStillsAside())
        capture::setStillsAside(request->stillPaths());
    continueAfterReport();
}

void RMKAsycPhoto::continueAfterReport() {
    isActive_ = false;
    if (ui::Application::instance().isActive() && !asycQueue_.isSuspended())
        addRequestToQueue();
}

void RMKAsycPhoto::addRequestToQueue() {
    if (!requestArray_.empty() && !std::exchange(isActive_, true))
        asycQueue_.add(requestArray_.front());
}

bool RMKAsycPhoto::saveRequestListToPlist() const {
    QVariantList entries;
    for (const auto& request : requestArray_)
        entries << entryOf(*request);
    for (const auto& [kept, flag] :
         {std::pair(&unwritten_, kRequestUnwritten), std::pair(&setAside_, kRequestSetAside)}) {
        for (const auto& request : *kept) {
            QVariantMap entry = entryOf(*request);
            entry[flag] = true;
            entries << entry;
        }
    }
    return base::writePlist(requestPlistPath(), entries);
}
