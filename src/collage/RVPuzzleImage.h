#pragma once

#include "platform/image/Image.h"

/// One photo that was picked for a collage. The image cache loads its picture in the background.
class RVPuzzleImage {
public:
    enum class Progress { Loading, Loaded, Failed };

    /// Takes the picture from the cache if it has arrived. It returns at once.
    Progress loadImage();

    QString imagePath;   ///< The key of its task in the image cache; never a file's path.
    image::Image image;  ///< Null until it is loaded.
    image::Image thumb;  ///< Shown meanwhile.
    int item_id = 0;     ///< Set only for a replacement from the application's own gallery.
};
