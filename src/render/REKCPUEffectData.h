#pragma once

#include "effects/AmEffect.h"
#include "memory/RVMalloc.h"

#include <QString>

namespace image {
class Image;
}

/// The CPU side of an effect model: an instance of the CPU library, the picture to process and, for a merge, its merge
/// picture at that picture's size. Pixels are tightly packed BGRA.
class REKCPUEffectData {
public:
    /// With `bUseSrcImgDirectly` the caller's pixels are processed in place; otherwise a copy of them is.
    REKCPUEffectData(int effectID, int imageWidth, int imageHeight, bool bUseSrcImgDirectly);

    void setSourceImageData(void* pixels);
    /// False when the effect fails, or lacks the picture, its merge picture or memory. The colour-splash effects
    /// report their colour in `color`.
    bool executeEffectOnCPU(tag_ACOLOR* color = nullptr);
    uint8_t* getEffectedImage() const { return srcImage_.aImage; }

    /// Puts another bundle picture in the place of the merge picture.
    void updateEffectMergeImage(const QString& name);

    AME_INST* cEffHandle() const { return instance_.get(); }
    const AME_IMAGE& srcImage() const { return srcImage_; }
    const AME_IMAGE& mergeImage() const { return mergeImage_; }
    const QString& mergeImgName() const { return mergeImgName_; }

    static bool isEffectUsingMergeImage(int effectID);
    /// Empty when the effect has none.
    static QString getEffectMergeName(int effectID);
    /// Replaces the pixels of `buffer` with the picture, stretched and premultiplied.
    static void scaleImage(const image::Image& picture, const AME_IMAGE& buffer, bool needFlipY);

private:
    effects::Instance instance_;
    bool useSrcImgDirectly_;
    AME_IMAGE srcImage_;
    AME_IMAGE mergeImage_;
    memory::VirtualBlock sourceBlock_;
    memory::VirtualBlock mergeBlock_;
    QString mergeImgName_;
    bool mergePictureMissing_ = false;
};
