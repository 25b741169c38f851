#pragma once

#include "platform/device/PhotoLibrary.h"

/// The device's photo library as the gallery offers it: photos only, since they are picked for editing and collages.
namespace RVAssetsLibrary {

/// The albums that hold a photo; empty when access is denied. It reads the disk; any thread.
std::optional<std::vector<device::Album>> photoAlbums();

/// Lets go of what is kept of the photo library: its thumbnails.
void purgeInstance();

}  // namespace RVAssetsLibrary
