#include "library/MediaProbe.h"

#include "common/ImageTools.h"
#include "platform/av/Asset.h"
#include "platform/av/StillGenerator.h"
#include "platform/device/Model.h"
#include "platform/image/Codec.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace library {
namespace {

constexpr QSize kOptimizedPreviewSize = device::kScreenSize * 2;
constexpr QSize kVideoPreviewSize{1024, 1024};

std::optional<MediaFacts> probePhoto(const QString& path) {
    const auto size = image::pixelSizeOfFile(path);
    if (!size)
        return std::nullopt;
    const QSize forThumbnail = size->scaled(kThumbnailSize * 2, Qt::KeepAspectRatioByExpanding);
    const QSize needed = needsOptimizedPreview(*size) ? kOptimizedPreviewSize.expandedTo(forThumbnail) : forThumbnail;
    const image::Image still = image::Image::fromFile(path, needed).upright();
    if (!still)
        return std::nullopt;
    return MediaFacts{.size = *size, .still = still};
}

std::optional<MediaFacts> probeVideo(const QString& path) {
    const av::Asset asset(path);
    const auto track = asset.videoTrack();
    if (!track)
        return std::nullopt;
    av::StillGenerator generator(asset);
    generator.setAppliesPreferredTransform(true);
    generator.setMaximumSize(kVideoPreviewSize);
    const image::Image still(generator.stillAt(0).image);
    if (!still)
        return std::nullopt;
    return MediaFacts{.size = track->uprightSize(), .duration = asset.duration(), .still = still};
}

}  // namespace

std::optional<MediaFacts> probeMedia(const QString& path, MediaType type) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return type == MediaType::Video ? probeVideo(path) : probePhoto(path);
}

Provenance provenanceOf(const QString& path, MediaType type) {
    Provenance provenance{.created = QFileInfo(path).lastModified()};
    const auto metadata = type == MediaType::Video ? std::nullopt : image::metadataOfFile(path);
    if (!metadata)
        return provenance;

    if (const QDateTime taken = metadata->dateTaken(); taken.isValid())
        provenance.created = taken;
    if (const auto position = metadata->position())
        provenance.coordinate = {position->latitude, position->longitude};
    // Other programs put other things into the maker note.
    static const QRegularExpression idList(R"(^\d+(,\d+)*$)");
    provenance.effectIDs = idList.match(metadata->exif.value(image::tag::kMakerNote).toString()).captured();
    return provenance;
}

QByteArray thumbnailDataOf(const image::Image& picture) {
    return image::encodeJpeg(common::scaleImageNew(picture, kThumbnailSize));
}

image::Image placeholderThumbnail() {
    return image::Image::named("defaultThumb.png");
}

bool needsOptimizedPreview(QSize pixels) {
    constexpr int kLeastRatio = 3;
    constexpr qint64 kLargestShownDirectly = 1280 * 960;
    return pixels.height() >= qint64(kLeastRatio) * pixels.width() &&
           qint64(pixels.width()) * pixels.height() > kLargestShownDirectly;
}

QByteArray optimizedPreviewOf(const image::Image& picture) {
    constexpr double kQuality = 0.8;
    const QSize size = picture.pixelSize().scaled(kOptimizedPreviewSize, Qt::KeepAspectRatio).expandedTo({1, 1});
    return image::encodeJpeg(picture.resized(size), kQuality);
}

}  // namespace library
