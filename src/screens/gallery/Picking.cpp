#include "screens/gallery/Picking.h"

#include "collage/RVStitchResMgr.h"
#include "collage/Sources.h"
#include "controls/ImageSelectFilters.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "library/RVAPVInfo.h"
#include "library/RVCRController.h"
#include "library/RVGalleryController.h"

namespace gallery {
namespace {

std::shared_ptr<RVAPVInfo> photoRecord(int itemID) {
    const auto record = RVAPVInfo::apvInfoWithItemID(itemID);
    return record && record->type() == RVAPVInfo::Type::Photo ? record : nullptr;
}

bool suitsEditor(const QString& path) {
    return RVEditImageSelectFilter::selectFile(path) == library::PickVerdict::Accepted;
}

bool suitsCollage(const QString& path) {
    return RVStitchImageSelectFilter::selectFile(path) == library::PickVerdict::Accepted;
}

void startEditItem(EditTarget target) {
    RVConfiguration::instance().editConfiguration.srcImageIsFromCR = !target.record;
    target.fromTag = RVSceneTag::Home;
    frame::switchToScene(RVSceneTag::EditView, SceneDirection::FromLeft, {.editTarget = std::move(target)});
}

}  // namespace

void editItem(const RVGalleryController& items, int index) {
    if (const auto record = photoRecord(items.itemInternalIDWithIndex(index));
        record && suitsEditor(record->filePath()))
        startEditItem({.record = record});
}

void editItem(const RVCRController& photos, int index) {
    if (const auto asset = photos.getOriginalAsset(index); asset && suitsEditor(asset->path))
        startEditItem({.originalImage = photos.getOriginalImage(index), .referenceURL = photos.getURL(index)});
}

RVStitchConfiguration::Source collageSourceAt(const RVGalleryController& items, int index) {
    const auto record = photoRecord(items.itemInternalIDWithIndex(index));
    return record && suitsCollage(record->filePath()) ? collage::sourceOf(*record) : nullptr;
}

RVStitchConfiguration::Source collageSourceAt(const RVCRController& photos, int index) {
    const auto asset = photos.getOriginalAsset(index);
    return asset && suitsCollage(asset->path) ? collage::sourceOf(*asset) : nullptr;
}

void startCollage(const library::Selection& selection) {
    RVStitchConfiguration& stitch = RVConfiguration::instance().stitchConfiguration;
    stitch.resetStitchConfig();
    for (const selectItem& entry : selection) {
        const auto record = photoRecord(entry.DBIndex);
        if (!record)
            continue;
        if (!suitsCollage(record->filePath()))
            return;
        stitch.addSrcImage(collage::sourceOf(*record));
    }
    RVStitchResMgr::unloadStitchRes();
    stitch.fromTag = RVSceneTag::Gallery;
    stitch.lastSelectedIsCR = false;
    frame::switchToScene(RVSceneTag::Stitch, SceneDirection::FromRight);
}

}  // namespace gallery
