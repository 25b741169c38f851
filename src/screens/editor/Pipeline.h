#pragma once

#include "screens/editor/Stages.h"

#include <functional>
#include <optional>

namespace editor {

/// The size at which a photo is edited: its own, unless its area exceeds that of the box, into which it is then fitted.
QSize limitedSize(QSize photo, QSize box);
/// The size of the copy on which the tools are shown.
QSize previewSize(QSize picture);

/// A photo with its edits. The tools work on a small copy, and each stage of that is kept, so that a change runs only
/// its own stage and the later ones. The full-size photo is processed only for the final picture.
class Pipeline {
public:
    /// Forgets every edit. With the null picture, every picture here is null.
    void load(const image::Image& photo);
    bool isLoaded() const { return !originalImage_.isNull(); }

    const Edits& edits() const { return edits_; }
    void setEnhanceMode(EnhanceMode mode);
    void setEffect(int effectID);
    void setBeauty(int effectID);
    void setAdjustments(const Adjustments& values);
    /// Always cuts from the whole photo; all of it, or none, takes the crop away.
    void setCrop(const QRect& area);
    /// The crop turns with the photo.
    void turn(Turn action);

    /// Of the whole photo, as it is turned now.
    QSize photoSize() const { return photoAside_.value_or(originalImage_.pixelSize()); }
    /// The small copy with every edit.
    const image::Image& preview() const { return preview_; }
    /// The same with only the crop and the turns.
    const image::Image& cropedImage() const { return cropedImage_; }
    /// The same with everything but the crop.
    image::Image uncroppedPreview() const;
    /// Null when memory ran out.
    image::Image computeFinalResultImage() const;
    /// The same, made on the photo's own pixels, since two of the largest photos and an encoder's buffers do not fit
    /// beside each other: the photo is gone until takePhotoBack(). With `aside`, it first waits in that file; where the
    /// file cannot be written, the photo stays and the picture is made as computeFinalResultImage() makes it.
    image::Image takeFinalResultImage(const QString& aside = {});
    /// Reads the photo from `aside` again. False when it cannot, and the photo is then null.
    bool takePhotoBack(const QString& aside);
    /// Makes the photo again from what `reread` gives: the photo as load() had it, read again from where it came from.
    /// It is called only when the photo was taken. False when that is not the size of the photo that was taken, and the
    /// photo is then null.
    bool takePhotoBack(const std::function<image::Image()>& reread);

private:
    enum class Stage { Enhance, Effect, Adjust };

    void refreshFrom(Stage first);
    void turnPictures(Turn action);
    image::Image cutPhoto() const;

    Edits edits_;
    image::Image originalImage_;
    /// The size of the photo while a save has taken it.
    std::optional<QSize> photoAside_;
    image::Image sourceImageRotated_;
    image::Image cropedImage_;
    image::Image cropedImageWithEnhance_;
    image::Image cropedImageWithEnhanceAddEffectBeauty_;
    image::Image preview_;
    Adjuster adjuster_;
};

}  // namespace editor
