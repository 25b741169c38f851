#include "render/REKCPUEffectData.h"

#include "effects/EffectNames.h"
#include "platform/base/Log.h"
#include "platform/image/Image.h"

#include <cstring>

REKCPUEffectData::REKCPUEffectData(int effectID, int imageWidth, int imageHeight, bool bUseSrcImgDirectly)
    : instance_(effects::createInstance(effectID)), useSrcImgDirectly_(bUseSrcImgDirectly) {
    if (imageWidth <= 0 || imageHeight <= 0)
        return;
    srcImage_ = mergeImage_ = AME_IMAGE::of(nullptr, imageWidth, imageHeight);
    if (!useSrcImgDirectly_) {
        sourceBlock_.reset(RVVMMalloc(srcImage_.aSizeImage));
        srcImage_.aImage = sourceBlock_.get();
    }
    if (!isEffectUsingMergeImage(effectID))
        return;
    mergeBlock_.reset(RVVMMalloc(mergeImage_.aSizeImage));
    mergeImage_.aImage = mergeBlock_.get();
    if (mergeBlock_)
        std::memset(mergeImage_.aImage, 0, mergeImage_.aSizeImage);
    updateEffectMergeImage(getEffectMergeName(effectID));
}

void REKCPUEffectData::setSourceImageData(void* pixels) {
    if (useSrcImgDirectly_)
        srcImage_.aImage = static_cast<uint8_t*>(pixels);
    else if (sourceBlock_ && pixels)
        std::memcpy(srcImage_.aImage, pixels, srcImage_.aSizeImage);
}

bool REKCPUEffectData::executeEffectOnCPU(tag_ACOLOR* color) {
    return !mergePictureMissing_ && ExcuteAmEffect(instance_.get(), &srcImage_, &mergeImage_, color) == kAmeOk;
}

void REKCPUEffectData::updateEffectMergeImage(const QString& name) {
    if (name == mergeImgName_ || !mergeBlock_)
        return;
    mergeImgName_ = name;
    const image::Image picture = image::Image::exists(name) ? image::Image::named(name) : image::Image();
    mergePictureMissing_ = !picture;
    if (picture)
        scaleImage(picture, mergeImage_, false);
    else
        base::logWarning("The merge picture %@ is missing", name);
}

bool REKCPUEffectData::isEffectUsingMergeImage(int effectID) {
    return effects::kMergeIds.contains(effectID);
}

QString REKCPUEffectData::getEffectMergeName(int effectID) {
    const std::string_view name = effects::mergeImageName(effectID);
    return QString::fromUtf8(name.data(), std::ssize(name));
}

void REKCPUEffectData::scaleImage(const image::Image& picture, const AME_IMAGE& buffer, bool needFlipY) {
    const QImage scaled = picture.resized({buffer.aWidth, buffer.aHeight}).bitmap();
    for (int y = 0; y < scaled.height(); ++y) {
        const ptrdiff_t row = needFlipY ? buffer.aHeight - 1 - y : y;
        std::memcpy(buffer.aImage + row * buffer.aLineBytes, scaled.constScanLine(y), sizeof(QRgb) * buffer.aWidth);
    }
}
