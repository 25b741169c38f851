#include "screens/editor/RVImageUtil.h"

#include "effects/pixels/Loops.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <tuple>

namespace RVImageUtil {

memory::Block convertUIImageToBitmapRGBA8(const image::Image& picture) {
    if (!picture)
        return nullptr;
    const QImage& bitmap = picture.bitmap();
    memory::Block buffer(RVMalloc(bitmap.width() * bitmap.height() * int(sizeof(QRgb))));
    if (!buffer) {
        base::logWarning("Error allocating memory for bitmap");
        return nullptr;
    }
    const effects::Pixels pixels(buffer.get(), bitmap.width(), bitmap.height());
    effects::forEachRow(pixels, [&](int y) {
        std::copy_n(reinterpret_cast<const QRgb*>(bitmap.constScanLine(y)), pixels.width, pixels.row(y));
    });
    return buffer;
}

image::Image convertBitmapRGBA8ToUIImage(memory::Block buffer, int width, int height) {
    QImage bitmap(buffer.get(), width, height, QImage::Format_ARGB32_Premultiplied, RVFree, buffer.get());
    if (!bitmap.isNull())
        std::ignore = buffer.release();
    return image::Image(std::move(bitmap));
}

}  // namespace RVImageUtil
