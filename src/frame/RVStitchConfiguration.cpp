#include "frame/RVStitchConfiguration.h"

#include "library/RVImageCache.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

void RVStitchConfiguration::addSrcImage(Source source) {
    if (std::ssize(sources_) >= kMaxSources)
        return;
    sources_.push_back(std::move(source));
    for (RVCollageConfig* state : states())
        state->addSrcImage();
}

void RVStitchConfiguration::deleteSrcImage(int index) {
    if (!holds(index))
        return;
    sources_.erase(sources_.begin() + index);
    for (RVCollageConfig* state : states()) {
        state->deleteSrcImage(index);
        state->isDirty = true;
    }
}

void RVStitchConfiguration::replaceWithImage(Source source) {
    if (!focusTag || !holds(*focusTag))
        return;
    sources_[*focusTag] = std::move(source);
    for (RVCollageConfig* state : states()) {
        state->replaceSrcImage(*focusTag);
        state->isDirty = true;
    }
}

void RVStitchConfiguration::removeAllItems() {
    sources_.clear();
    for (RVCollageConfig* state : states())
        state->resetConfig();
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
