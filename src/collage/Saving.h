#pragma once

#include "platform/image/Image.h"

#include <optional>

/// A finished collage becomes an ordinary photo of the library. All of it works on the disk; any thread.
namespace collage {

enum class FileFormat { Png, Jpeg };

struct SavedCollage {
    int itemID = 0;
    /// The album was to get a copy and did not.
    bool copyFailed = false;
};

/// Stores a new file and its record, and copies the collage to the device's photo album too if `copiesToAlbum`; the
/// record is marked once the copy is there. A failure leaves neither file nor record, and so does a run that ends
/// before the file is whole under its name; one that ends after it leaves all of the item at the next start.
std::optional<SavedCollage> saveToGallery(const image::Image& picture, FileFormat format, bool copiesToAlbum = false);

/// Copies a saved collage to the device's photo album and, if that worked, marks its record.
bool copyToCameraRoll(int itemID);

}  // namespace collage
