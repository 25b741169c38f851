#pragma once

#include "collage/RVPuzzleImage.h"

class RVAPVInfo;
namespace device {
struct Asset;
}

/// Each makes a collage's source from a photo, and has the image cache start loading it.
namespace collage {

std::shared_ptr<RVPuzzleImage> sourceOf(const RVAPVInfo& record);
std::shared_ptr<RVPuzzleImage> sourceOf(const device::Asset& asset);

}  // namespace collage
