#include "collage/Sources.h"

#include "library/RVAPVInfo.h"
#include "library/RVImageCache.h"
#include "platform/device/PhotoLibrary.h"

namespace collage {
namespace {

std::shared_ptr<RVPuzzleImage> makeSource(const RVImageAsynLoadTask& task, const image::Image& thumb) {
    return std::make_shared<RVPuzzleImage>(RVPuzzleImage{.imagePath = task.imageURLStr(), .image = {}, .thumb = thumb});
}

}  // namespace

std::shared_ptr<RVPuzzleImage> sourceOf(const RVAPVInfo& record) {
    return makeSource(*RVImageCache::instance().processImageAsynchronous(record.filePath()),
                      image::Image::fromData(record.thumbnailData()));
}

std::shared_ptr<RVPuzzleImage> sourceOf(const device::Asset& asset) {
    return makeSource(*RVImageCache::instance().processCRImageAsynchronous(asset), asset.thumbnail());
}

}  // namespace collage
