#pragma once

#include "library/PickLimits.h"
#include "platform/image/Image.h"

// Each tells the user in an alert why it refuses a photo. For the main thread.

namespace RVEditImageSelectFilter {

library::PickVerdict selectImageWithSize(QSizeF pixels);
/// The null picture is accepted.
library::PickVerdict selectImage(const image::Image& picture);

/// By the header alone. A file that is no picture counts as too small.
library::PickVerdict selectFile(const QString& path);

}  // namespace RVEditImageSelectFilter

namespace RVStitchImageSelectFilter {

library::PickVerdict selectImageWithSize(QSizeF pixels);

/// By the header alone. A file that is no picture counts as too small.
library::PickVerdict selectFile(const QString& path);

}  // namespace RVStitchImageSelectFilter
