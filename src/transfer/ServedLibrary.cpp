#include "transfer/ServedLibrary.h"

#include "library/ItemWrite.h"
#include "library/MediaProbe.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "library/RVDBMgr.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Codec.h"

#include <QFile>
#include <QFileInfo>

namespace transfer {
namespace {

constexpr double kThumbnailQuality = 1.0;

bool describeAs(RVAPVInfo& record, const QString& path, RVAPVInfo::Type type) {
    record.setType(type);
    return record.describeFile(path);
}

/// What the file holds decides its type. One that is neither a picture nor a movie goes by its name.
void describe(RVAPVInfo& record, const QString& path) {
    using Type = RVAPVInfo::Type;
    if (describeAs(record, path, Type::Photo)) {
        const QSize covering =
            record.deminsions().toSize().scaled(library::kThumbnailSize, Qt::KeepAspectRatioByExpanding);
        const auto stretched = image::Image::fromFile(path, covering).resized(library::kThumbnailSize);
        record.setThumbnailData(image::encodeJpeg(stretched, kThumbnailQuality));
    } else if (!describeAs(record, path, Type::Video)) {
        record.setType(library::typeOfFileName(record.fileName()).value_or(Type::Photo));
        record.setThumbnailData(library::thumbnailDataOf(library::placeholderThumbnail()));
    }
}

/// The slow reading comes first, so that the name is listed only for the moment that the file takes to get it.
bool importUpload(const QString& name, const QString& tempPath) {
    RVAPVInfo record;
    record.setFileName(name);
    describe(record, tempPath);
    record.setCreatedTime(library::provenanceOf(tempPath, record.type()).created);

    auto write = library::ItemWrite::ofNewItem(record, [&] {
        const auto refuse = [&](const char* reason) {
            base::logWarning("can not move %@ to %@ because: %@", tempPath, record.filePath(), reason);
            return false;
        };
        // Another save of this name has its record before its file. It is listed under this same lock, and leaves the
        // list only once its file has the name, so the file is looked for after the list.
        const auto earlier = RVAPVInfo::apvInfoWithFileName(name);
        if (earlier && RVAsynPhotoObserver::instance().isItemStillInProcessing(earlier->itemID()))
            return refuse("a file of that name is being saved");
        if (base::fileExists(record.filePath()))
            return refuse("the file exists");
        // A record that outlived an earlier file.
        if (earlier)
            RVAPVInfo::deleteRecordWithFileName(name);
        return true;
    });
    if (!write)
        return false;
    write->moveFileIn(tempPath);
    // The page reports a file that is not listed as not added; a failure undoes all, so that the name is free for
    // another try.
    return write->finish();
}
}  // namespace

QString durationText(double seconds) {
    constexpr qint64 kMinute = 60;
    constexpr qint64 kHour = 3600;
    const auto whole = qint64(seconds);
    const QString hours = whole >= kHour ? base::format("%i:", whole / kHour) : QString();
    return hours + base::format("%02i:%02i", whole % kHour / kMinute, whole % kMinute);
}

QStringList ServedLibrary::fileList() const {
    return RVAPVInfo::allFileNames();
}

QString ServedLibrary::filePathForFileName(const QString& name) const {
    return library::mediaPath(name);
}

QString ServedLibrary::timeOfVideoFile(const QString& name) const {
    const auto record = RVAPVInfo::apvInfoWithFileName(name);
    return record ? durationText(record->duration()) : QString();
}

void ServedLibrary::didUploadFile(const QString& name, const QString& tempPath, std::function<void()> done) {
    base::runInBackground([name, tempPath, done = std::move(done)] {
        const bool added = importUpload(name, tempPath);
        base::post([added, done] {
            if (added)
                base::notifications().post(kServedLibraryDidAddUpload);
            done();
        });
    });
}

void ServedLibrary::shouldDeleteFile(const QString& name) {
    // A save lists its item under this lock before its file has the name, and takes it off the list only once it has:
    // removing the record or the file meanwhile would leave the other without it.
    const auto database = RVDBMgr::instance().lockDB();
    if (const auto record = RVAPVInfo::apvInfoWithFileName(name);
        record && RVAsynPhotoObserver::instance().isItemStillInProcessing(record->itemID())) {
        base::logWarning("%@ can not be removed because:%@", filePathForFileName(name), "it is being saved");
        return;
    }
    // The records go first, for good, and then the file: what a power cut or a kill leaves between is a file without
    // its record, which the next start removes, never a record without its file.
    if (!RVAPVInfo::deleteFileNamed(name))
        base::logWarning("%@ can not be removed because:%@", filePathForFileName(name), "the disk did not let it go");
}

}  // namespace transfer
