#pragma once

#include "common/Geometry.h"
#include "library/MediaFolder.h"
#include "platform/image/Image.h"

#include <QDateTime>

/// What can be learnt from a media file itself. All of it reads the disk and works on any thread.
namespace library {

inline constexpr QSize kThumbnailSize{148, 148};

struct MediaFacts {
    QSize size;  ///< Upright, in pixels.
    double duration = 0;
    /// The upright picture or a movie's first frame, no larger than its thumbnail and its preview need.
    image::Image still;
};

/// Empty when the file is missing or unreadable.
std::optional<MediaFacts> probeMedia(const QString& path, MediaType type);

struct Provenance {
    QDateTime created;
    RVCoordinate2D coordinate;
    QString effectIDs;
};

/// From a photo's tags; the date is the file's own where they give none.
Provenance provenanceOf(const QString& path, MediaType type);

/// The square middle of a picture, as a JPEG of the thumbnail size.
QByteArray thumbnailDataOf(const image::Image& picture);
/// What is shown for an item without a readable file.
image::Image placeholderThumbnail();

/// Whether a photo is so long and large that the viewer shows a reduced copy first.
bool needsOptimizedPreview(QSize pixels);
/// That copy, as a JPEG.
QByteArray optimizedPreviewOf(const image::Image& picture);

}  // namespace library
