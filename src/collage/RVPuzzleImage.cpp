#include "collage/RVPuzzleImage.h"

#include "library/RVImageCache.h"

RVPuzzleImage::Progress RVPuzzleImage::loadImage() {
    if (image)
        return Progress::Loaded;
    // A task that fails leaves the cache.
    const auto task = RVImageCache::instance().getProcessTask(imagePath);
    if (!task)
        return Progress::Failed;
    image = task->image();
    return image ? Progress::Loaded : Progress::Loading;
}
