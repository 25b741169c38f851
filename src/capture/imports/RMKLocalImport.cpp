#include "capture/imports/RMKLocalImport.h"

#include "capture/RMKMediaSessionConfig.h"
#include "platform/base/Text.h"
#include "platform/image/Image.h"

namespace {

constexpr int kCannotRead = 1;
/// A preview box of this size stands for none.
constexpr QSizeF kNoPreview(1024, 1024);

}  // namespace

RMKLocalImport::RMKLocalImport()
    : RMKMediaImport(Type::StoredImage),
      previewMaxSize_(base::sizeFromText(
          RMKMediaSessionConfig::valueForKey(kRMKMediaSessionConfigurationMaxPreviewSize).toString())) {}

void RMKLocalImport::setRelativePath(const QString& path) {
    if (std::exchange(relativePath_, path) != path && !path.isEmpty())
        triggerAction();
}

void RMKLocalImport::setTriggleType(TriggleType type) {
    if (std::exchange(triggleType_, type) != type)
        triggerAction();
}

void RMKLocalImport::setPreviewMaxSize(QSizeF size) {
    if (std::exchange(previewMaxSize_, size) != size)
        triggerAction();
}

void RMKLocalImport::setCropRect(const QRectF& rect) {
    if (rect == cropRect())
        return;
    RMKMediaImport::setCropRect(rect);
    if (triggleType_ != TriggleType::Preview)
        triggerAction();
}

void RMKLocalImport::triggerAction() {
    const auto receiver = delegate().lock();
    if (!receiver)
        return;
    RMKMemObject picture = prepared(loadImageFromRelationPath(relativePath_));
    if (picture.isEmpty())
        fail({RMKLocalImportErrorDomain, kCannotRead, QStringLiteral("Can not read File")});
    else
        receiver->processImportImage(picture);
}

RMKMemObject RMKLocalImport::loadImageFromRelationPath(const QString& path) const {
    for (const QString& folder : RMKMediaSessionConfig::allSeachPaths()) {
        if (const auto picture = image::Image::fromFile(folder + '/' + path))
            return RMKMemObject(picture.bitmap(), isOptimizedForiPhone4S_ ? 0.5 : 1);
    }
    return {};
}

RMKMemObject RMKLocalImport::prepared(const RMKMemObject& original) const {
    if (triggleType_ == TriggleType::Preview)
        return previewMaxSize_ == kNoPreview ? RMKMemObject() : fittedForPreview(original);
    const RMKMemObject cropped = original.withCropRect(cropRect()).value_or(RMKMemObject());
    return triggleType_ == TriggleType::Save ? cropped.withScale(saveScale_) : fittedForPreview(cropped);
}

RMKMemObject RMKLocalImport::fittedForPreview(const RMKMemObject& picture) const {
    if (picture.isEmpty())
        return {};
    const QSize size = picture.imageSize();
    return picture.withScale(
        static_cast<float>(std::min(previewMaxSize_.width() / size.width(), previewMaxSize_.height() / size.height())));
}
