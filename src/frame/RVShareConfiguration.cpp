#include "frame/RVShareConfiguration.h"

#include "library/RVKUploadItem.h"
#include "platform/base/Files.h"

using ShareType = RVKUploadItem::ShareType;

void RVShareConfiguration::setShareItemArray(library::Selection selection) {
    shareItemArray = std::move(selection);
    shareKitItemArray.clear();
    for (const selectItem& entry : shareItemArray)
        shareKitItemArray.push_back(RVKUploadItem::uploadItemWithSelectItem(entry));
    isPhoto = !shareKitItemArray.empty() && shareKitItemArray.back()->shareType == ShareType::Photo;
}

bool RVShareConfiguration::isMixed() const {
    const auto holds = [this](ShareType type) {
        return std::ranges::any_of(shareKitItemArray, [type](const auto& item) { return item->shareType == type; });
    };
    return holds(ShareType::Photo) && holds(ShareType::Video);
}

qint64 RVShareConfiguration::totalSize() const {
    qint64 total = 0;
    for (const auto& item : shareKitItemArray)
        total += base::fileSize(item->filePath);
    return total;
}
