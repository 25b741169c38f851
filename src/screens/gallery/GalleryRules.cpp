#include "screens/gallery/GalleryRules.h"

#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"

#include <QSet>

namespace gallery {
namespace {

int countOfType(const library::Selection& selection, library::MediaType type) {
    if (selection.empty())
        return 0;
    const std::vector<int> listed = RVAPVInfo::allItemsIDWithType(type);
    const QSet<int> ids(listed.begin(), listed.end());
    return int(std::ranges::count_if(selection, [&](const selectItem& entry) { return ids.contains(entry.DBIndex); }));
}

}  // namespace

StateTraits traitsOf(RVGalleryState state) {
    using enum RVGalleryState;
    switch (state) {
    case MultiSelect: return {.selectMode = true, .rotates = true};
    case PickForShare: return {.selectMode = true};
    case PickForEdit:
    case CollageReplace: return {.picksPhotos = true};
    case CollageNew:
    case CollageAdd:
    case CollageFromViewer: return {.picksPhotos = true, .showsSelectedBar = true};
    default: return {.rotates = true};
    }
}

int photoCountOf(const library::Selection& selection) {
    return countOfType(selection, library::MediaType::Photo);
}

bool mixesPhotosAndVideos(const library::Selection& selection) {
    return photoCountOf(selection) > 0 && countOfType(selection, library::MediaType::Video) > 0;
}

library::Selection selectionOfAll(const std::vector<int>& itemIDs) {
    const std::vector<int> processing = RVAsynPhotoObserver::instance().allItemsInProcessing();
    library::Selection selection;
    for (int index = 0; index < std::ssize(itemIDs); ++index) {
        if (std::ranges::count(processing, itemIDs[index]) == 0)
            selection.push_back({.index = index, .DBIndex = itemIDs[index], .bSelected = true});
    }
    return selection;
}

library::Selection locatedIn(const std::vector<int>& itemIDs, library::Selection selection) {
    for (selectItem& entry : selection) {
        const auto found = std::ranges::find(itemIDs, entry.DBIndex);
        entry.index = found == itemIDs.end() ? kNotFound : int(found - itemIDs.begin());
    }
    return selection;
}

bool titleFits(double barWidth, double titleWidth, double leftWidth, double rightWidth) {
    constexpr double kClearance = 5;
    return std::max(leftWidth, rightWidth) + kClearance < (barWidth - titleWidth) / 2;
}

}  // namespace gallery
