#include "screens/editor/Document.h"

#include "common/DeviceInfo.h"
#include "common/RVImagePropertyMgr.h"
#include "frame/RVConfiguration.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/device/PhotoLibrary.h"
#include "screens/editor/PhotoStore.h"

#include <QFileInfo>

#include <future>

namespace editor {
namespace {

/// Where a photo that has no file of its own waits while its edited picture is written.
const QString kPhotoAside = QStringLiteral("EditedPhoto.pixels");

/// Whether the photo can wait in a file without taking the room that the save needs: what it writes, JPEG files and a
/// thumbnail, is always much smaller than the pixels themselves.
bool hasRoomAside(QSize photo) {
    constexpr qint64 kPixelBytes = 4;
    return common::freeDiskSpace() > 2 * kPixelBytes * photo.width() * photo.height();
}

Pipeline pipelineOf(const image::Image& picture) {
    Pipeline pipeline;
    pipeline.load(picture);
    return pipeline;
}

}  // namespace

void removePhotoSetAside() {
    base::removePath(base::temporaryPath(kPhotoAside));
}

bool Document::load() {
    removePhotoSetAside();
    // Taken first, so that a file written meanwhile does not pass for the one that was read.
    photoFile_ = photoFileStamp();
    setSelectedImage(pipelineOf(uneditedPhoto()));
    return pipeline_.isLoaded();
}

std::optional<Document::FileStamp> Document::photoFileStamp() const {
    QFileInfo file;
    if (record_)
        file.setFile(record_->filePath());
    else if (const auto asset = albumUrl_.isEmpty() ? std::nullopt : device::assetForUrl(albumUrl_))
        file.setFile(asset->path);
    if (!file.isFile())
        return std::nullopt;
    return FileStamp{.size = file.size(), .modified = file.lastModified()};
}

image::Image Document::uneditedPhoto() {
    if (record_)
        return image::Image::fromFile(record_->filePath());
    if (albumUrl_.isEmpty())
        return albumPicture_;
    // The picture that came with the photo serves once: kept beside the working copy, it would stay in memory while a
    // save sets the working copy aside.
    if (albumPicture_)
        return std::exchange(albumPicture_, {});
    const auto asset = device::assetForUrl(albumUrl_);
    return asset ? asset->fullImage() : image::Image();
}

Document::SaveResult Document::save(SaveMode mode, RVCropViewType lastCropType) {
    // A photo whose file is as it was read is read from it again if the save fails; any other waits in a file
    // meanwhile, where the disk has room for it.
    const bool canReread = photoFile_ && photoFile_ == photoFileStamp();
    const QString aside = canReread ? QString() : base::temporaryPath(kPhotoAside);
    const bool take = canReread || hasRoomAside(pipeline_.photoSize());
    image::Image picture = withMinimumSize(
        take ? pipeline_.takeFinalResultImage(aside) : pipeline_.computeFinalResultImage(), lastCropType);
    const auto keepEditing = [&] {
        picture = {};
        const bool kept =
            canReread ? pipeline_.takePhotoBack([this] { return uneditedPhoto(); }) : pipeline_.takePhotoBack(aside);
        if (!aside.isEmpty())
            base::removePath(aside);
        if (kept)
            return SaveResult::EditsKept;
        base::logWarning("The photo could not be read again after its save failed");
        // Edits without their photo would only show what can no longer be saved.
        pipeline_ = Pipeline();
        return SaveResult::EditsLost;
    };
    if (!picture)
        return keepEditing();
    // The encoder keeps only one core busy, so the next working copy is made meanwhile.
    auto next = std::async(std::launch::async, pipelineOf, picture);
    auto saved = mode == SaveMode::Overwrite && record_ ? overwriteItem(*record_, picture, metadata_)
                                                        : saveAsNewItem(picture, metadata_);
    if (!saved) {
        next = {};
        return keepEditing();
    }
    if (!aside.isEmpty())
        base::removePath(aside);
    record_ = std::move(saved);
    albumPicture_ = {};
    // The saved picture is the photo now; read from the file just written, it comes back as that file keeps it.
    photoFile_ = photoFileStamp();
    setSelectedImage(next.get());
    return SaveResult::Saved;
}

std::shared_ptr<RVAPVInfo> Document::itemForSharing() {
    selectFromCameraRollApvInfo_ = record_ ? nullptr : saveForSharing(pipeline_.computeFinalResultImage(), metadata_);
    return record_ ? record_ : selectFromCameraRollApvInfo_;
}

void Document::cancelSharing() {
    if (const auto item = std::exchange(selectFromCameraRollApvInfo_, nullptr))
        removeItem(*item);
}

void Document::setSelectedImage(Pipeline unedited) {
    metadata_ = record_ ? RVImagePropertyMgr::loadPropertyInfo(record_->filePath()) : image::Metadata();
    RVEditConfiguration& settings = RVConfiguration::instance().editConfiguration;
    settings.currentEditEffectID = settings.currentEditWhiteSkinEffectID = 0;
    pipeline_ = std::move(unedited);
}

}  // namespace editor
