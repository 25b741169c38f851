#pragma once

#include "frame/Scene.h"
#include "library/selectItem.h"

enum class RVGallerySource { None = 0, Gallery = 1, CameraRoll = 2 };

namespace gallery {

/// What the screen consists of in one of its states.
struct StateTraits {
    /// Photos alone are listed, the newest in view, and the photo library is offered too.
    bool picksPhotos = false;
    bool showsSelectedBar = false;
    bool selectMode = false;
    bool rotates = false;
};

StateTraits traitsOf(RVGalleryState state);

/// How many of the entries are photos.
int photoCountOf(const library::Selection& selection);
bool mixesPhotosAndVideos(const library::Selection& selection);
/// An entry for each of the items that is not still being processed.
library::Selection selectionOfAll(const std::vector<int>& itemIDs);
/// The entries, with the positions that their items have in that list.
library::Selection locatedIn(const std::vector<int>& itemIDs, library::Selection selection);

/// Whether a centred title keeps clear of the bar's items.
bool titleFits(double barWidth, double titleWidth, double leftWidth, double rightWidth);

}  // namespace gallery
