#include "screens/editor/RVImageUtil.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace RVImageUtil {

memory::Block convertUIImageToBitmapRGBA8(const image::Image& picture) {
    if (!picture)
        return nullptr;
    const QImage& bitmap = picture.bitmap();
    const int rowBytes = bitmap.width() * int(sizeof(QRgb));
    memory::Block buffer(RVMalloc(rowBytes * bitmap.height()));
    if (!buffer) {
        base::logWarning("Error allocating memory for bitmap");
        return nullptr;
    }
    for (int y = 0; y < bitmap.height(); ++y)
        std::copy_n(bitmap.constScanLine(y), rowBytes, buffer.get() + qsizetype(y) * rowBytes);
    return buffer;
}

image::Image convertBitmapRGBA8ToUIImage(const std::uint8_t* buffer, int width, int height) {
    return image::Image::fromPixels(buffer, {width, height});
}

}  // namespace RVImageUtil
