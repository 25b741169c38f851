// Takes its input as a picture file, as one arrives over the Wi-Fi page or lies in the photo folder, and reads it as
// the media library and the editor do: its size from the header, its pixels reduced while they are decoded, and its
// tags, which the editor writes again into the picture that it saves.

#include "Fuzzing.h"
#include "platform/image/Codec.h"
#include "platform/image/Metadata.h"

using fuzz::require;

namespace {

constexpr QSize kThumbnail(64, 64);

/// A picture of our own, decoded once, to carry what was read.
const QByteArray& carrier() {
    static const QByteArray jpeg = [] {
        QImage bitmap(8, 4, QImage::Format_RGB32);
        bitmap.fill(Qt::gray);
        return image::encodeJpeg(image::Image(bitmap), 0.5);
    }();
    return jpeg;
}

void checkPixels(const QByteArray& input) {
    const std::optional<QSize> size = image::pixelSizeOfData(input);
    require(!size || image::isPlausibleSize(*size));
    const image::Image picture = image::Image::fromData(input, kThumbnail);
    if (picture.isNull())
        return;
    // What decodes was measured first, the same way up, and comes no larger than was asked.
    require(size.has_value());
    const QSize upright = picture.pixelSize();
    require(upright.width() <= kThumbnail.width() && upright.height() <= kThumbnail.height());
    if (size->width() <= kThumbnail.width() && size->height() <= kThumbnail.height())
        require(upright == *size);
}

void checkTags(const QByteArray& input) {
    const std::optional<image::Metadata> metadata = image::metadataOfData(input);
    if (!metadata)
        return;
    metadata->dateTaken();
    metadata->position();

    const QByteArray rewritten = image::encodeJpeg(image::Image::fromData(carrier()), 0.5, *metadata);
    if (rewritten.isEmpty())
        return;
    require(image::pixelSizeOfData(rewritten) == QSize(8, 4));
    const std::optional<image::Metadata> reread = image::metadataOfData(rewritten);
    require(reread.has_value());
    require(reread->exif.value(image::tag::kPixelXDimension).toInt() == 8);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    checkPixels(input);
    checkTags(input);
    return 0;
}
