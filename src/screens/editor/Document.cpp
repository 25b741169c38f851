#include "screens/editor/Document.h"

#include "common/RVImagePropertyMgr.h"
#include "frame/RVConfiguration.h"
#include "screens/editor/PhotoStore.h"

#include <future>

namespace editor {
namespace {

Pipeline pipelineOf(const image::Image& picture) {
    Pipeline pipeline;
    pipeline.load(picture);
    return pipeline;
}

}  // namespace

bool Document::load() {
    setSelectedImage(pipelineOf(record_ ? image::Image::fromFile(record_->filePath()) : albumPicture_));
    return pipeline_.isLoaded();
}

bool Document::save(SaveMode mode, RVCropViewType lastCropType) {
    const image::Image picture = withMinimumSize(pipeline_.computeFinalResultImage(), lastCropType);
    if (!picture)
        return false;
    // The encoder keeps only one core busy, so the next working copy is made meanwhile.
    auto next = std::async(std::launch::async, pipelineOf, picture);
    auto saved = mode == SaveMode::Overwrite && record_ ? overwriteItem(*record_, picture, metadata_)
                                                        : saveAsNewItem(picture, metadata_);
    if (!saved)
        return false;
    record_ = std::move(saved);
    albumPicture_ = {};
    setSelectedImage(next.get());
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

void Document::setSelectedImage(Pipeline unedited) {
    metadata_ = record_ ? RVImagePropertyMgr::loadPropertyInfo(record_->filePath()) : image::Metadata();
    RVEditConfiguration& settings = RVConfiguration::instance().editConfiguration;
    settings.currentEditEffectID = settings.currentEditWhiteSkinEffectID = 0;
    pipeline_ = std::move(unedited);
}

}  // namespace editor
