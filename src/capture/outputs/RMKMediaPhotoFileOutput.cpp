#include "capture/outputs/RMKMediaPhotoFileOutput.h"

#include "capture/editor/RMKEditorLayer.h"
#include "capture/editor/RMKMediaEditor.h"
#include "capture/outputs/RMKImageProperties.h"
#include "capture/saving/SnapshotKeys.h"
#include "capture/saving/StillFiles.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/device/Model.h"
#include "platform/gl/Director.h"
#include "platform/gl/RenderScope.h"
#include "platform/gl/RenderTexture.h"
#include "platform/image/Codec.h"

namespace {

/// A photo of no more pixels than this is small already.
constexpr double kSmallPhotoPixels = 1'000'000;

}  // namespace

RMKMediaPhotoFileOutput::RMKMediaPhotoFileOutput(const QVariantMap& infomations)
    : RMKMediaFileOutput(Type::PhotoFile),
      size_(base::sizeFromText(infomations.value(kRMKMediaPhotoFileOutputSizeKey).toString())),
      orientation_(static_cast<device::Orientation>(infomations.value(kRMKMediaPhotoFileOutputOrientationKey).toInt())),
      exifDict_(infomations.value(kRMKMediaPhotoFileOutputEXIFKey).toMap()),
      tiffDict_(infomations.value(kRMKMediaPhotoFileOutputTIFFKey).toMap()),
      tiffMake_(infomations.value(kRMKMediaPhotoFileOutputTIFFMAKEKey).toString()),
      latitude_(infomations.value(kRMKMediaPhotoFileOutputLatitudeKey).toFloat()),
      longitude_(infomations.value(kRMKMediaPhotoFileOutputLongitudeKey).toFloat()) {
    setFilePath(infomations.value(kRMKMediaPhotoFileOutputFilePathKey).toString());
    setQualityType(infomations.value(kRMKMediaPhotoFileOutputQualityTypeKey).toInt());
}

QVariantMap RMKMediaPhotoFileOutput::outputInfomations() const {
    QVariantMap infomations;
    if (!filePath().isEmpty()) {
        infomations = {{kRMKMediaPhotoFileOutputFilePathKey, filePath()},
                       {kRMKMediaPhotoFileOutputQualityTypeKey, qualityType()},
                       {kRMKMediaPhotoFileOutputSizeKey, base::toText(size_)},
                       {kRMKMediaPhotoFileOutputScaleKey, double{scale_}},
                       {kRMKMediaPhotoFileOutputOrientationKey, static_cast<int>(orientation_)},
                       {kRMKMediaPhotoFileOutputLatitudeKey, double{latitude_}},
                       {kRMKMediaPhotoFileOutputLongitudeKey, double{longitude_}}};
    }
    if (!exifDict_.isEmpty())
        infomations[kRMKMediaPhotoFileOutputEXIFKey] = exifDict_;
    if (!tiffDict_.isEmpty())
        infomations[kRMKMediaPhotoFileOutputTIFFKey] = tiffDict_;
    if (!tiffMake_.isEmpty())
        infomations[kRMKMediaPhotoFileOutputTIFFMAKEKey] = tiffMake_;
    return infomations;
}

QString RMKMediaPhotoFileOutput::pathOfPhoto(const QString& fileName) {
    return base::documentsPath("DCIM/" + fileName);
}

QSizeF RMKMediaPhotoFileOutput::actualSize() const {
    const bool halved =
        qualityType() == kLargeQuality ? isOptimizedForiPhone4S_ : size_.width() * size_.height() > kSmallPhotoPixels;
    return halved ? size_ / 2 : size_;
}

QSize RMKMediaPhotoFileOutput::renderSize() const {
    const QSizeF actual = actualSize();
    return {static_cast<int>(static_cast<float>(actual.width()) * scale_),
            static_cast<int>(static_cast<float>(actual.height()) * scale_)};
}

void RMKMediaPhotoFileOutput::doOutput(av::VideoFrame*) {
    const float renderedAt = scale_ * (isOptimizedForiPhone4S_ ? 0.5f : 1);
    savePhoto(render().withOrientation(orientation_).withScale(1 / renderedAt));
}

RMKMemObject RMKMediaPhotoFileOutput::render() const {
    const gl::Director& director = gl::Director::shared();
    const auto shown = editor();
    if (!shown || !director.context() || !image::isPlausibleSize(renderSize()))
        return {};

    const gl::RenderScope scope;
    const auto target =
        gl::RenderTexture::create(renderSize() / director.contentScaleFactor(), gl::PixelFormat::BGRA8888);
    RMKMemObject picture(target ? target->pixelSize() : QSize());
    if (!picture.isEmpty()) {
        target->begin();
        shown->editorLayer()->visit();
        target->readPixels(picture.mutableMem(), gl::PixelFormat::BGRA8888);
        target->end();
    }
    shown->removeAllLayers();
    return picture;
}

void RMKMediaPhotoFileOutput::savePhoto(const RMKMemObject& picture) {
    const bool written =
        !picture.isEmpty() && !filePath().isEmpty() && !partialFilePath().isEmpty() &&
        capture::writeAndConfirm(pathOfPhoto(filePath()), base::libraryPath(partialFilePath()), encode(picture));
    delegate().notify(&RMKMediaOutputDelegate::mediaPhotoFileOutputCompletion, written);
}

QByteArray RMKMediaPhotoFileOutput::encode(const RMKMemObject& picture) const {
    RMKImageProperties tags({.tiff = tiffDict_, .exif = exifDict_});
    tags.setMake(tiffMake_);
    tags.setModel(device::kModel);
    tags.setSoftware(device::kSystemVersion);
    tags.setNote(effectIDs_);
    // A save may come days after its shot, so the still's own date is the better one.
    const QDateTime shotAt = tags.properties().dateTaken();
    const QDateTime moment = shotAt.isValid() ? shotAt : base::currentDate();
    tags.setDateTime(image::exifDateText(moment));
    if (latitude_ != 0 || longitude_ != 0)
        tags.setGPSLocation({.coordinate = image::Metadata::Position{latitude_, longitude_}, .timestamp = moment});

    QByteArray jpeg = image::encodeJpeg(image::Image(picture.image()), image::kDefaultJpegQuality, tags.properties());
    if (jpeg.isEmpty())
        base::logWarning("***Could not create data from image destination ***");
    return jpeg;
}
