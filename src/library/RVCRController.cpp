#include "library/RVCRController.h"

#include "library/RVAssetsLibrary.h"
#include "library/RVImageCache.h"
#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Text.h"

namespace {

int assetCount(std::span<const device::Album> albums) {
    int count = 0;
    for (const device::Album& album : albums)
        count += int(album.assets.size());
    return count;
}

}  // namespace

void RVCRController::rescanCR() {
    if (status_ == Status::Scanning)
        return;
    status_ = Status::Scanning;
    lastError_.reset();
    device::watchPhotoLibrary();
    base::runInBackground([self = Weak<RVCRController>(this)] {
        base::post([self, albums = RVAssetsLibrary::photoAlbums()]() mutable {
            self.notify(&RVCRController::finishScan, std::move(albums));
        });
    });
}

void RVCRController::finishScan(std::optional<std::vector<device::Album>> albums) {
    status_ = albums ? Status::Ready : Status::Failed;
    if (!albums)
        lastError_ = device::PhotoLibraryError::AccessDenied;
    albums_ = std::move(albums).value_or(std::vector<device::Album>());
    // Thumbnails are known by their place in an album, and places may have shifted.
    RVImageCache::instance().dropCRThumbs();
    base::notifications().post(kCameraRollInfoIsUpdated, this);
}

std::span<const device::Album> RVCRController::shownAlbums() const {
    if (!narrowedTo_)
        return albums_;
    const auto found = std::ranges::find(albums_, *narrowedTo_, &device::Album::path);
    return {found, found == albums_.end() ? found : found + 1};
}

std::optional<RVCRController::Place> RVCRController::placeOf(int index) const {
    for (const device::Album& album : shownAlbums()) {
        if (index >= 0 && index < std::ssize(album.assets))
            return Place{album, index};
        index -= int(album.assets.size());
    }
    return std::nullopt;
}

std::optional<device::Asset> RVCRController::getOriginalAsset(int index) const {
    const auto place = placeOf(index);
    return place ? std::optional(place->album.assets[place->index]) : std::nullopt;
}

image::Image RVCRController::getOriginalImage(int index) const {
    const auto asset = getOriginalAsset(index);
    return asset ? asset->fullImage() : image::Image();
}

QUrl RVCRController::getURL(int index) const {
    const auto asset = getOriginalAsset(index);
    return asset ? asset->url() : QUrl();
}

int RVCRController::itemCount() const {
    return assetCount(shownAlbums());
}

int RVCRController::itemCountOfGroup(int group) const {
    return hasGroup(group) ? int(shownAlbums()[group].assets.size()) : 0;
}

int RVCRController::groupStartID(int group) const {
    return hasGroup(group) ? assetCount(shownAlbums().first(group)) : kNotFound;
}

QString RVCRController::groupTitleWithID(int group) const {
    return hasGroup(group) ? base::format("%@(%d)", shownAlbums()[group].name, itemCountOfGroup(group)) : QString();
}

// The cache is given an album's path: its name need not be unique.

std::shared_ptr<RVImageAsynLoadTask> RVCRController::getCachedThumb(int index) const {
    const auto place = placeOf(index);
    return place ? RVImageCache::instance().getCachedCRThumb(place->album.path, place->index) : nullptr;
}

std::shared_ptr<RVImageAsynLoadTask>
RVCRController::loadThumbAsynchronous(int index, const Weak<RVImageAsynLoadTaskDelegate>& requester) const {
    const auto place = placeOf(index);
    if (!place)
        return nullptr;
    const auto& [album, position] = *place;
    return RVImageCache::instance().loadCRThumbAsynchronous(album.path, position, album.assets[position], requester);
}
