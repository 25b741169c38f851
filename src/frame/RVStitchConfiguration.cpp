#include "frame/RVStitchConfiguration.h"

#include "library/RVImageCache.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

void RVStitchConfiguration::addSrcImage(Source source) {
    if (std::ssize(sources_) < kMaxSources)
        sources_.push_back(std::move(source));
}

void RVStitchConfiguration::deleteSrcImage(int index) {
    if (holds(index))
        sources_.erase(sources_.begin() + index);
}

void RVStitchConfiguration::replaceWithImage(Source source) {
    if (focusTag && holds(*focusTag))
        sources_[*focusTag] = std::move(source);
}

void RVStitchConfiguration::removeAllItems() {
    sources_.clear();
}

void RVStitchConfiguration::resetStitchConfig() {
    removeAllItems();
    imageCache.clear();
    RVImageCache::instance().cleanCollageSourceCachePool({});
    isReplaceCellImage = false;
    isAddMoreCell = false;
    focusTag.reset();
    fromTag = RVSceneTag::Home;
    fromTagForStitchGallery = RVSceneTag::Home;
    stitchMode = Mode::Template;

    base::removePath(base::temporaryPath());
    base::makeFolder(base::temporaryPath());
}
