#include "screens/collage/CollageSaver.h"

#include "frame/RVConfiguration.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Dispatch.h"
#include "screens/collage/RVCollageView.h"

namespace collage {

bool needsSaving(const RVCollageView& view) {
    const RVCollageConfig& config = view.config();
    return config.isDirty || !config.savedItemID || !RVAPVInfo::apvInfoWithItemID(*config.savedItemID);
}

void save(RVCollageView& view, AlbumCopy albumCopy, std::function<void(SaveResult)> done) {
    RVCollageConfig* config = &view.config();
    const bool isNew = needsSaving(view);
    const bool copies = albumCopy == AlbumCopy::Always || (isNew && RVConfiguration::instance().copyCamerRoll);
    const image::Image picture = isNew ? view.getFinalImage() : image::Image();

    const auto finish = [=, done = std::move(done)](std::optional<int> item, bool copyFailed) {
        if (item && isNew) {
            config->isDirty = false;
            config->savedItemID = item;
            RVConfiguration::instance().stitchConfiguration.srcSingleImageIndex = RVAPVInfo::itemCountWithType() - 1;
        }
        done(!item ? SaveResult::NotSaved : copyFailed ? SaveResult::NotCopied : SaveResult::Done);
    };
    base::runInBackground([=, format = view.fileFormat(), earlier = config->savedItemID] {
        std::optional<int> item = earlier;
        bool copyFailed = false;
        if (isNew) {
            const auto saved = saveToGallery(picture, format, copies);
            item = saved ? std::optional(saved->itemID) : std::nullopt;
            copyFailed = saved && saved->copyFailed;
        } else {
            copyFailed = item && copies && !copyToCameraRoll(*item);
        }
        base::post([=] { finish(item, copyFailed); });
    });
}

}  // namespace collage
