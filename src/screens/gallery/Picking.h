#pragma once

#include "frame/RVStitchConfiguration.h"
#include "library/selectItem.h"

class RVCRController;
class RVGalleryController;

/// Hands photos to the editor and the collage maker. A photo of unfit size is refused with an alert; what is no photo,
/// or has gone, is passed over in silence.
namespace gallery {

/// These take the tapped item's index, and switch to the editor.
void editItem(const RVGalleryController& items, int index);
void editItem(const RVCRController& photos, int index);

/// Null unless the photo is accepted.
RVStitchConfiguration::Source collageSourceAt(const RVGalleryController& items, int index);
RVStitchConfiguration::Source collageSourceAt(const RVCRController& photos, int index);

/// Starts a new collage of the selection's photos, unless one of them is refused.
void startCollage(const library::Selection& selection);

}  // namespace gallery
