// Takes its input as a movie file, as an upload over the Wi-Fi page brings one from anywhere, and reads it as the
// media library takes it in: its tracks, how each is turned and how long it lasts, and its first picture for the
// thumbnail and the preview. Then its last picture, which the viewer shows at the end, and the length that the Wi-Fi
// page lists.

#include "Fuzzing.h"
#include "library/MediaProbe.h"
#include "platform/av/Asset.h"
#include "platform/av/StillGenerator.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "transfer/ServedLibrary.h"

#include <QRectF>

#include <cmath>

using fuzz::require;

namespace {

/// What the library's preview of a movie is held to.
constexpr QSize kLargestPreview(1024, 1024);

QString moviePath() {
    return base::temporaryPath("upload.mov");
}

bool isLength(av::Seconds seconds) {
    return std::isfinite(seconds) && seconds >= 0;
}

void checkTrack(const av::Track& track) {
    require(isLength(track.duration));
    require(track.rotation == 0 || track.rotation == 90 || track.rotation == 180 || track.rotation == 270);
    if (track.type != av::MediaType::Video)
        return;
    require(!track.naturalSize.isEmpty());
    // The turn leaves the picture upright where it was: at the origin, with its sides swapped for a quarter turn.
    const QRectF turned = track.preferredTransform().mapRect(QRectF(QPointF(0, 0), QSizeF(track.naturalSize)));
    require(turned == QRectF(QPointF(0, 0), QSizeF(track.uprightSize())));
}

void checkAsset(const av::Asset& asset) {
    require(isLength(asset.duration()));
    for (const av::Track& track : asset.tracks()) {
        checkTrack(track);
        require(track.duration <= asset.duration());
    }
    require(!transfer::durationText(asset.duration()).isEmpty());
}

void checkImport(const av::Asset& asset) {
    const auto facts = library::probeMedia(moviePath(), library::MediaType::Video);
    const auto video = asset.videoTrack();
    if (!facts)
        return;
    require(video.has_value());
    require(facts->size == video->uprightSize());
    require(!facts->still.isNull());
    const QSize still = facts->still.pixelSize();
    require(still.width() <= kLargestPreview.width() && still.height() <= kLargestPreview.height());
    require(!library::thumbnailDataOf(facts->still).isEmpty());
}

void checkLastPicture(const av::Asset& asset) {
    av::StillGenerator generator(asset);
    generator.setAppliesPreferredTransform(true);
    const av::StillGenerator::Still last = generator.stillAt(asset.duration() + 1);
    require(last.image.isNull() == last.error.has_value());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepareProcess();
    require(base::prepareHome());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    require(base::writeFile(moviePath(), fuzz::bytesOf(data, size)));
    const av::Asset asset(moviePath());
    checkAsset(asset);
    checkImport(asset);
    checkLastPicture(asset);
    return 0;
}
