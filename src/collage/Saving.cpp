#include "collage/Saving.h"

#include "common/ImageTools.h"
#include "library/ItemWrite.h"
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

/// The album's copy of a PNG carries the maker and the date; a JPEG goes as it is.
QByteArray albumCopyOf(const QByteArray& file, const QString& fileName) {
    return fileName.endsWith(".png") ? withMakerAndDate(file) : file;
}

}  // namespace

std::optional<SavedCollage> saveToGallery(const image::Image& picture, FileFormat format, bool copiesToAlbum) {
    const QByteArray encoded = encode(picture, format);
    if (encoded.isEmpty())
        return std::nullopt;
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Photo);
    record.setCreatedTime(base::currentDate());
    auto write = library::ItemWrite::ofNewItem(record, [&] {
        record.setFileName(base::format("IMG_%d.%@", RVAPVInfo::nextValidItemIDWith(record.type()),
                                        format == FileFormat::Png ? "png" : "jpg"));
        return true;
    });
    if (!write || !write->writeFile(encoded))
        return std::nullopt;
    record.setDeminsions(picture.pixelSize());
    record.setThumbnailData(encode(common::scaleImageNew(picture, library::kThumbnailSize), format));
    record.updateOpThumb(picture);
    if (copiesToAlbum)
        write->copyToAlbum(albumCopyOf(encoded, record.fileName()));
    if (!write->finish())
        return std::nullopt;
    record.dumpThumb();
    return SavedCollage{record.itemID(), copiesToAlbum && !record.savedToCameraRoll()};
}

bool copyToCameraRoll(int itemID) {
    const auto record = RVAPVInfo::apvInfoWithItemID(itemID);
    const auto file = record ? base::readFile(record->filePath()) : std::nullopt;
    if (!file)
        return false;
    auto write = library::ItemWrite::ofStoredItem(*record);
    write.copyToAlbum(albumCopyOf(*file, record->fileName()));
    // A refused copy is a failure, though the mark of one made before stays.
    return write.finish() && write.albumCopyError() == device::PhotoLibraryError::None;
}

}  // namespace collage
