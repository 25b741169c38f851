#include "collage/Saving.h"

#include "common/ImageTools.h"
#include "library/MediaProbe.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/image/Codec.h"

namespace collage {
namespace {

constexpr double kBestQuality = 1;

QByteArray encode(const image::Image& picture, FileFormat format) {
    return format == FileFormat::Png ? image::encodePng(picture) : image::encodeJpeg(picture, kBestQuality);
}

QByteArray withMakerAndDate(const QByteArray& png) {
    image::Metadata metadata;
    metadata.tiff = {{image::tag::kMake, "Tessaline Glimmora"},
                     {image::tag::kDateTime, image::exifDateText(base::currentDate())}};
    return image::withMetadata(png, metadata);
}

}  // namespace

std::optional<int> saveToGallery(const image::Image& picture, FileFormat format) {
    const QByteArray encoded = encode(picture, format);
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Photo);
    record.setFileName(base::format("IMG_%d.%@", RVAPVInfo::nextValidItemIDWith(record.type()),
                                    format == FileFormat::Png ? "png" : "jpg"));
    if (encoded.isEmpty() || !base::writeFile(record.filePath(), encoded))
        return std::nullopt;

    record.setCreatedTime(base::currentDate());
    record.setDeminsions(picture.pixelSize());
    record.setThumbnailData(encode(common::scaleImageNew(picture, library::kThumbnailSize), format));
    record.updateOpThumb(picture);
    if (!record.saveToDB()) {
        base::removePath(record.filePath());
        return std::nullopt;
    }
    record.dumpThumb();
    return record.itemID();
}

bool copyToCameraRoll(int itemID) {
    const auto record = RVAPVInfo::apvInfoWithItemID(itemID);
    const auto file = record ? base::readFile(record->filePath()) : std::nullopt;
    if (!file)
        return false;
    const QByteArray copy = record->fileName().endsWith(".png") ? withMakerAndDate(*file) : *file;
    if (device::savePhotoData(copy) != device::PhotoLibraryError::None)
        return false;
    record->setSavedToCameraRoll(true);
    record->saveToDB();
    return true;
}

}  // namespace collage
