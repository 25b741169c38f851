#pragma once

#include "platform/image/Image.h"

#include <optional>

/// A finished collage becomes an ordinary photo of the library. All of it works on the disk; any thread.
namespace collage {

enum class FileFormat { Png, Jpeg };

/// Writes a new file and then its record, and gives the item id. A failure leaves neither.
std::optional<int> saveToGallery(const image::Image& picture, FileFormat format);

/// Copies a saved collage to the device's photo album and, if that worked, marks its record.
bool copyToCameraRoll(int itemID);

}  // namespace collage
