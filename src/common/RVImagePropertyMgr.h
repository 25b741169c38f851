#pragma once

#include "platform/image/Metadata.h"

namespace RVImagePropertyMgr {

/// The tags of a picture file; none when it can't be read.
inline image::Metadata loadPropertyInfo(const QString& path) {
    return image::metadataOfFile(path).value_or(image::Metadata());
}

}  // namespace RVImagePropertyMgr
