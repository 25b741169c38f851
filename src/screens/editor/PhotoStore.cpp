#include "screens/editor/PhotoStore.h"

#include "common/ImageTools.h"
#include "frame/RVConfiguration.h"
#include "library/ItemWrite.h"
#include "library/MediaProbe.h"
#include "library/RVSaveToTool.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/image/Codec.h"
#include "screens/editor/CropGeometry.h"

#include <cmath>
#include <future>

namespace editor {
namespace {

constexpr double kLeastSide = 50;
/// A picture higher than this gets a thumbnail of its own shape.
constexpr int kTallPicture = 1280;
constexpr int kShapedThumbnailWidth = 144;
constexpr double kThumbnailQuality = 1;
const QString kMake = QStringLiteral("Tessaline Glimmora");

using Scaler = image::Image (*)(const image::Image&, QSizeF);

struct Encoded {
    QByteArray jpeg;  ///< Empty on failure.
    QByteArray thumbnail;
};

Encoded encode(const image::Image& picture, image::Metadata tags, Scaler scale) {
    auto thumbnail = std::async(std::launch::async, [&] {
        return image::encodeJpeg(scale(picture, thumbnailSizeFor(picture.pixelSize())), kThumbnailQuality);
    });
    tags.tiff = {{image::tag::kMake, kMake}, {image::tag::kDateTime, image::exifDateText(base::currentDate())}};
    QByteArray jpeg = image::encodeJpeg(picture, image::kDefaultJpegQuality, tags);
    if (jpeg.isEmpty())
        base::logWarning("***Could not create data from image destination ***");
    return {std::move(jpeg), thumbnail.get()};
}

/// The album's copy keeps the camera's own tags.
QByteArray albumCopyOf(const QByteArray& jpeg, const image::Metadata& source) {
    std::optional<image::Metadata> tags = image::metadataOfData(jpeg);
    if (!tags || source.tiff.isEmpty())
        return jpeg;
    tags->tiff = source.tiff;
    tags->tiff[image::tag::kOrientation] = image::exifValue(image::Orientation::Up);
    const QByteArray tagged = image::withMetadata(jpeg, *tags);
    return tagged.isEmpty() ? jpeg : tagged;
}

/// Gives the item the encoded picture as its file and describes it in the record. The album gets its copy too when
/// `albumSource`, the tags of the file that was edited, is given and the settings ask for one.
bool writePicture(library::ItemWrite& write, RVAPVInfo& record, const image::Image& picture, const Encoded& encoded,
                  const image::Metadata* albumSource) {
    if (encoded.jpeg.isEmpty() || !write.writeFile(encoded.jpeg))
        return false;
    record.setDeminsions(picture.pixelSize());
    record.setThumbnailData(encoded.thumbnail);
    record.updateOpThumb(picture);
    record.setSavedToCameraRoll(false);
    if (albumSource && RVConfiguration::instance().copyCamerRoll)
        write.copyToAlbum(albumCopyOf(encoded.jpeg, *albumSource));
    if (!write.finish())
        return false;
    if (const auto error = write.albumCopyError(); error != device::PhotoLibraryError::None)
        library::reportAlbumCopyFailure(library::MediaType::Photo, error);
    return true;
}

std::shared_ptr<RVAPVInfo> createNewDB(const image::Image& picture, const Encoded& encoded, const QDateTime& created,
                                       const image::Metadata* albumSource) {
    auto record = std::make_shared<RVAPVInfo>();
    record->setType(library::MediaType::Photo);
    record->setCreatedTime(created);
    auto write = library::ItemWrite::ofNewItem(*record, [&] {
        // Readers go by a file's content, which is JPEG whatever the name says.
        record->setFileName(QString("IMG_%1.png").arg(RVAPVInfo::nextValidItemIDWith(library::MediaType::Photo)));
        return true;
    });
    if (!write || !writePicture(*write, *record, picture, encoded, albumSource))
        return nullptr;
    record->dumpThumb();
    return record;
}

}  // namespace

image::Image withMinimumSize(const image::Image& picture, RVCropViewType type) {
    const QSize size = picture.pixelSize();
    const double ratio = fixedRatioOf(type, false).value_or(1);
    const bool tooSmall = size.height() < kLeastSide || (ratio == 1 && size.width() < kLeastSide);
    if (type == RVCropViewType::Original || !tooSmall)
        return picture;
    return common::scaleImage(picture, {kLeastSide / ratio, kLeastSide});
}

QSize thumbnailSizeFor(QSize picture) {
    if (picture.height() <= kTallPicture)
        return library::kThumbnailSize;
    return {kShapedThumbnailWidth, int(std::ceil(double(picture.height()) * kShapedThumbnailWidth / picture.width()))};
}

std::shared_ptr<RVAPVInfo> saveAsNewItem(const image::Image& picture, const image::Metadata& source) {
    const Encoded encoded = encode(picture, source, common::scaleImageNew);
    auto record = createNewDB(picture, encoded, base::currentDate(), &source);
    if (record)
        RVConfiguration::instance().galleryConfiguration.curIndex = RVAPVInfo::itemCountWithType();
    return record;
}

std::shared_ptr<RVAPVInfo> overwriteItem(const RVAPVInfo& item, const image::Image& picture,
                                         const image::Metadata& source) {
    auto record = RVAPVInfo::apvInfoWithItemID(item.itemID());
    if (!record || record->type() != library::MediaType::Photo)
        return nullptr;
    const Encoded encoded = encode(picture, source, common::scaleImage);
    auto write = library::ItemWrite::ofStoredItem(*record);
    return writePicture(write, *record, picture, encoded, &source) ? record : nullptr;
}

std::shared_ptr<RVAPVInfo> saveForSharing(const image::Image& picture, const image::Metadata& source) {
    return createNewDB(picture, encode(picture, source, common::scaleImageNew), {}, nullptr);
}

void removeItem(const RVAPVInfo& item) {
    std::ignore = RVAPVInfo::deleteItems({item.itemID()});
}

}  // namespace editor
