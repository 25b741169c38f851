#pragma once

#include "library/RVAPVInfo.h"
#include "platform/image/Metadata.h"
#include "screens/editor/Edits.h"

/// How an edited picture gets into the media library: as a library::ItemWrite, so that a failure, or the end of the run
/// at any moment, leaves the library as it was or with the whole item.
namespace editor {

/// A picture that the crop has left smaller than that type's least size, enlarged; any other as it is.
image::Image withMinimumSize(const image::Image& picture, RVCropViewType type);
QSize thumbnailSizeFor(QSize picture);

/// Both also copy the picture to the device's album if the settings ask for that. `source` holds the tags of the file
/// that was edited. Null on failure.
std::shared_ptr<RVAPVInfo> saveAsNewItem(const image::Image& picture, const image::Metadata& source);
/// Refuses a record that is not a photo. Gives the record as it is stored afterwards.
std::shared_ptr<RVAPVInfo> overwriteItem(const RVAPVInfo& item, const image::Image& picture,
                                         const image::Metadata& source);

/// An item that exists so that the picture can be shared: it has no date, and goes to no album. Null on failure.
std::shared_ptr<RVAPVInfo> saveForSharing(const image::Image& picture, const image::Metadata& source);
/// Removes the file and its record.
void removeItem(const RVAPVInfo& item);

}  // namespace editor
