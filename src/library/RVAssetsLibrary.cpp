#include "library/RVAssetsLibrary.h"

#include "library/RVImageCache.h"

namespace RVAssetsLibrary {

std::optional<std::vector<device::Album>> photoAlbums() {
    auto albums = device::scanAlbums();
    if (!albums)
        return std::nullopt;
    for (device::Album& album : *albums)
        std::erase_if(album.assets, [](const device::Asset& asset) { return asset.isVideo; });
    std::erase_if(*albums, [](const device::Album& album) { return album.assets.empty(); });
    return albums;
}

void purgeInstance() {
    RVImageCache::instance().dropCRThumbs();
}

}  // namespace RVAssetsLibrary
