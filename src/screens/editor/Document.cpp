#include "screens/editor/Document.h"

#include "common/RVImagePropertyMgr.h"
#include "frame/RVConfiguration.h"
#include "screens/editor/PhotoStore.h"

namespace editor {

bool Document::load() {
    setSelectedImage(record_ ? image::Image::fromFile(record_->filePath()) : albumPicture_);
    return pipeline_.isLoaded();
}

bool Document::save(SaveMode mode, RVCropViewType lastCropType) {
    const image::Image picture = withMinimumSize(pipeline_.computeFinalResultImage(), lastCropType);
    if (!picture)
        return false;
    auto saved = mode == SaveMode::Overwrite && record_ ? overwriteItem(*record_, picture, metadata_)
                                                        : saveAsNewItem(picture, metadata_);
    if (!saved)
        return false;
    record_ = std::move(saved);
    albumPicture_ = {};
    setSelectedImage(picture);
    return true;
}

std::shared_ptr<RVAPVInfo> Document::itemForSharing() {
    selectFromCameraRollApvInfo_ = record_ ? nullptr : saveForSharing(pipeline_.computeFinalResultImage(), metadata_);
    return record_ ? record_ : selectFromCameraRollApvInfo_;
}

void Document::cancelSharing() {
    if (const auto item = std::exchange(selectFromCameraRollApvInfo_, nullptr))
        removeItem(*item);
}

void Document::setSelectedImage(const image::Image& picture) {
    metadata_ = record_ ? RVImagePropertyMgr::loadPropertyInfo(record_->filePath()) : image::Metadata();
    RVEditConfiguration& settings = RVConfiguration::instance().editConfiguration;
    settings.currentEditEffectID = settings.currentEditWhiteSkinEffectID = 0;
    pipeline_.load(picture);
}

}  // namespace editor
