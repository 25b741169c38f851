#pragma once

#include "memory/RVMalloc.h"
#include "platform/image/Image.h"

/// Between pictures and the effect library's buffers: packed rows of premultiplied blue, green, red, alpha, in the
/// memory pool. Any thread.
namespace RVImageUtil {

/// The pixels as they are stored, whatever the orientation. Null for the null picture, and without memory.
memory::Block convertUIImageToBitmapRGBA8(const image::Image& picture);

/// An upright picture that takes the buffer over, and gives it back to the pool when it goes.
image::Image convertBitmapRGBA8ToUIImage(memory::Block buffer, int width, int height);

}  // namespace RVImageUtil
