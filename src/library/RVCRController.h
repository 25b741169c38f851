#pragma once

#include "library/RVGalleryItemDataSource.h"
#include "platform/device/PhotoLibrary.h"

#include <span>

/// Posted on the main thread, by the controller, when a scan has ended either way.
inline const QString kCameraRollInfoIsUpdated = QStringLiteral("kCameraRollInfoIsUpdated");

/// The data source of the device's photo library, with a group for each album. Its internal ids are the indices.
/// It may be made on any thread and is then used on the main one.
class RVCRController : public base::Object, public RVGalleryItemDataSource {
public:
    enum class Status { NotScanned = 0, Ready = 1, Scanning = 2, Failed = 3 };

    /// Reads the albums in the background; the old ones are listed until then. Does nothing while a scan runs.
    /// From the first scan on, device::kPhotoLibraryChanged tells when another is due.
    void rescanCR();
    Status status() const { return status_; }
    /// Why the last scan failed.
    std::optional<device::PhotoLibraryError> lastError() const { return lastError_; }

    /// Narrows the source to one album, also after later scans.
    void setCurAssetsGroup(const device::Album& album) { narrowedTo_ = album.path; }

    /// For an index out of range these give nothing.
    std::optional<device::Asset> getOriginalAsset(int index) const;
    image::Image getOriginalImage(int index) const;
    QUrl getURL(int index) const;

    int itemCount() const override;
    int itemInternalIDWithIndex(int index) const override { return index; }
    int groupCount() const override { return int(shownAlbums().size()); }
    int itemCountOfGroup(int group) const override;
    int groupStartID(int group) const override;
    QString groupTitleWithID(int group) const override;
    std::shared_ptr<RVImageAsynLoadTask> getCachedThumb(int index) const override;
    std::shared_ptr<RVImageAsynLoadTask>
    loadThumbAsynchronous(int index, const Weak<RVImageAsynLoadTaskDelegate>& requester) const override;

private:
    struct Place {
        const device::Album& album;
        int index;
    };

    void finishScan(std::optional<std::vector<device::Album>> albums);
    std::span<const device::Album> shownAlbums() const;
    bool hasGroup(int group) const { return group >= 0 && group < groupCount(); }
    std::optional<Place> placeOf(int index) const;

    std::vector<device::Album> albums_;
    std::optional<QString> narrowedTo_;
    Status status_ = Status::NotScanned;
    std::optional<device::PhotoLibraryError> lastError_;
};
