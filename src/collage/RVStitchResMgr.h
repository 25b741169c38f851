#pragma once

#include "collage/RVStitchRes.h"

#include <memory>

namespace collage {

/// The bundle's entries, followed by those of the user's extension list. The ids in the collage states are positions
/// in these lists.
struct Resources {
    std::vector<RVStitchFrameRes> frames;
    std::vector<RVStitchPatternRes> patterns;
    std::vector<RVStitchColorRes> colors;
    std::vector<RVStitchFreePuzzleBGRes> puzzleBackgrounds;
    std::vector<RVStitchSizeRes> sizes;
    std::vector<RVStitchBGCombinationRes> combinations;
};

/// Null outside the list, and so for kNotFound.
template <typename Resource>
const Resource* resourceAt(const std::vector<Resource>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace collage

/// Everything that the collage maker offers to choose. It is read at the first use. For the main thread.
namespace RVStitchResMgr {

/// Valid until they are unloaded.
const collage::Resources& resources();

/// Layouts come from the bundle alone. Everyone gets the same object, with its edges as they were last dragged; it is
/// null where there is none.
int layoutCount(int photoCount);
std::shared_ptr<RVStitchLayoutRes> getLayoutRes(int photoCount, int index);
int freeLayoutCount(int photoCount);
std::shared_ptr<RVStitchFreeLayoutRes> getFreeLayoutRes(int photoCount, int index);

/// The next use reads both lists again, and so starts from undragged layouts.
void unloadStitchRes();

QString extResConfigPath();

}  // namespace RVStitchResMgr
