#include "collage/RVTemplateCollageConfig.h"

#include "collage/Choosing.h"
#include "collage/RVStitchResMgr.h"

void RVTemplateCollageConfig::resetConfig() {
    *this = {};
    isDirty = true;
}

void RVTemplateCollageConfig::addSrcImage() {
    RVCollageConfig::addSrcImage();
    cellsConfig.back().pos = kCentred;
}

void RVTemplateCollageConfig::selectLayout(int index) {
    layoutID = RVStitchResMgr::getLayoutRes(count(), index) ? index : 0;
    layout = RVStitchResMgr::getLayoutRes(count(), layoutID);
}

void RVTemplateCollageConfig::matchLayoutToCount() {
    if (count() > 0 && (!layout || layout->cellCount() != count()))
        selectLayout(0);
}

void RVTemplateCollageConfig::shuffle() {
    if (const auto index = collage::randomIndex(RVStitchResMgr::layoutCount(count())))
        selectLayout(*index);
    if (const auto frame = collage::randomIndex(std::ssize(RVStitchResMgr::resources().frames)))
        background.frameID = *frame;
    background.shuffleFill();
}
