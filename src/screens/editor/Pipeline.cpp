#include "screens/editor/Pipeline.h"

#include "common/DeviceInfo.h"
#include "common/ImageTools.h"
#include "platform/base/Files.h"
#include "screens/editor/CropGeometry.h"
#include "screens/editor/RVImageUtil.h"

#include <QFile>
#include <QFileInfo>

#include <climits>

namespace editor {
namespace {

constexpr int kPreviewSide = 640;
constexpr qint64 kPixelBytes = 4;

/// Packed rows, as the effect library takes them.
bool writePixels(const QString& path, const QImage& bitmap) {
    QFile file(path);
    if (!base::makeFolder(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Rows of four-byte pixels are packed already.
    const auto bytes = qint64(bitmap.sizeInBytes());
    if (file.write(reinterpret_cast<const char*>(bitmap.constBits()), bytes) == bytes && file.flush())
        return true;
    // Part of a file would take the room that the save needs.
    file.remove();
    return false;
}

/// A file of the whole photo, read again.
memory::Block readPixels(const QString& path, QSize whole) {
    QFile file(path);
    const qint64 bytes = qint64(whole.width()) * whole.height() * kPixelBytes;
    if (bytes <= 0 || bytes > INT_MAX || !file.open(QIODevice::ReadOnly) || file.size() != bytes)
        return nullptr;
    memory::Block pixels(RVMalloc(int(bytes)));
    if (!pixels || file.read(reinterpret_cast<char*>(pixels.get()), bytes) != bytes)
        return nullptr;
    return pixels;
}

/// The free side is rounded up.
QSize fittedInto(QSize size, QSize box) {
    const auto scaled = [](qint64 side, qint64 to, qint64 from) { return int((side * to + from - 1) / from); };
    if (qint64(size.width()) * box.height() > qint64(size.height()) * box.width())
        return {box.width(), scaled(size.height(), box.width(), size.width())};
    return {scaled(size.width(), box.height(), size.height()), box.height()};
}

image::Image uprightAt(const image::Image& picture, QSize size) {
    return size == picture.pixelSize() ? common::rotateImageToOrientationUp(picture) : picture.resized(size);
}

/// The photo as it is edited, before any turn.
image::Image workingPhoto(const image::Image& photo) {
    return uprightAt(photo, limitedSize(photo.pixelSize(), common::LimitPhotoSize()));
}

image::Image smallCopyOf(const image::Image& picture) {
    return uprightAt(picture, previewSize(picture.pixelSize()));
}

Turn inverseOf(Turn turn) {
    return turn == Turn::Left ? Turn::Right : turn == Turn::Right ? Turn::Left : turn;
}

}  // namespace

QSize limitedSize(QSize photo, QSize box) {
    const auto area = [](QSize size) { return qint64(size.width()) * size.height(); };
    return area(photo) <= area(box) ? photo : fittedInto(photo, box);
}

QSize previewSize(QSize picture) {
    const bool fits = picture.width() <= kPreviewSide && picture.height() <= kPreviewSide;
    return fits ? picture : fittedInto(picture, {kPreviewSide, kPreviewSide});
}

void Pipeline::load(const image::Image& photo) {
    *this = {};
    originalImage_ = workingPhoto(photo);
    cropedImage_ = sourceImageRotated_ = smallCopyOf(photo);
    refreshFrom(Stage::Enhance);
}

void Pipeline::setEnhanceMode(EnhanceMode mode) {
    edits_.enhanceMode = mode;
    refreshFrom(Stage::Enhance);
}

void Pipeline::setEffect(int effectID) {
    edits_.effectID = effectID;
    refreshFrom(Stage::Effect);
}

void Pipeline::setBeauty(int effectID) {
    edits_.effectID_WhiteFace = effectID;
    refreshFrom(Stage::Effect);
}

void Pipeline::setAdjustments(const Adjustments& values) {
    edits_.adjustments = values;
    refreshFrom(Stage::Adjust);
}

void Pipeline::setCrop(const QRect& area) {
    const QRect whole({0, 0}, photoSize());
    const QRect inside = area & whole;
    edits_.cropRectArea = inside.isEmpty() || inside == whole ? std::nullopt : std::optional(inside);
    cropedImage_ = edits_.cropRectArea ? smallCopyOf(cutPhoto()) : sourceImageRotated_;
    refreshFrom(Stage::Enhance);
}

void Pipeline::turn(Turn action) {
    if (action == Turn::UndoAll) {
        for (auto& done = edits_.rotateFilpActions; !done.empty(); done.pop_back())
            turnPictures(inverseOf(done.back()));
    } else {
        turnPictures(action);
        edits_.rotateFilpActions.push_back(action);
    }
    for (image::Image* picture : {&originalImage_, &sourceImageRotated_, &cropedImage_})
        *picture = picture->upright();
    // Turning the later stages would show an effect that has a direction otherwise than it will be saved.
    refreshFrom(Stage::Enhance);
}

void Pipeline::turnPictures(Turn action) {
    if (edits_.cropRectArea)
        edits_.cropRectArea = turnedRect(*edits_.cropRectArea, photoSize(), action);
    for (image::Image* picture : {&originalImage_, &sourceImageRotated_, &cropedImage_})
        *picture = turned(*picture, action);
}

void Pipeline::refreshFrom(Stage first) {
    if (first <= Stage::Enhance) {
        Workpiece work(cropedImage_);
        processColorEnhance(work, edits_);
        cropedImageWithEnhance_ = work.finish();
    }
    if (first <= Stage::Effect) {
        Workpiece work(cropedImageWithEnhance_);
        processImageEffect(work, edits_);
        processImageFaceBeauty(work, edits_);
        cropedImageWithEnhanceAddEffectBeauty_ = work.finish();
        adjuster_ = {};
    }
    Workpiece work(cropedImageWithEnhanceAddEffectBeauty_);
    adjuster_.processAdjust(work, edits_.adjustments);
    preview_ = work.finish();
}

image::Image Pipeline::uncroppedPreview() const {
    if (!edits_.cropRectArea)
        return preview_;
    Workpiece work(sourceImageRotated_);
    processAll(work, edits_);
    return work.finish();
}

image::Image Pipeline::computeFinalResultImage() const {
    Workpiece work(cutPhoto());
    processAll(work, edits_);
    return work.isIncomplete() ? image::Image() : work.finish();
}

image::Image Pipeline::takeFinalResultImage(const QString& aside) {
    if (!isLoaded() || (!aside.isEmpty() && !writePixels(aside, originalImage_.bitmap())))
        return computeFinalResultImage();
    const QSize whole = photoSize();
    photoAside_ = whole;
    Workpiece work(std::exchange(originalImage_, {}), edits_.cropRectArea.value_or(QRect({0, 0}, whole)));
    processAll(work, edits_);
    return work.isIncomplete() ? image::Image() : work.finish();
}

bool Pipeline::takePhotoBack(const QString& aside) {
    if (!photoAside_)
        return true;
    const QSize whole = *std::exchange(photoAside_, std::nullopt);
    memory::Block pixels = readPixels(aside, whole);
    if (!pixels)
        return false;
    originalImage_ = RVImageUtil::convertBitmapRGBA8ToUIImage(std::move(pixels), whole.width(), whole.height());
    return true;
}

bool Pipeline::takePhotoBack(const std::function<image::Image()>& reread) {
    if (!photoAside_)
        return true;
    const QSize whole = *std::exchange(photoAside_, std::nullopt);
    image::Image photo = workingPhoto(reread());
    // Turns only change the orientation until the pixels are set upright, once for all of them.
    for (const Turn action : edits_.rotateFilpActions)
        photo = turned(photo, action);
    photo = photo.upright();
    if (photo.pixelSize() != whole)
        return false;
    originalImage_ = std::move(photo);
    return true;
}

image::Image Pipeline::cutPhoto() const {
    return edits_.cropRectArea ? common::cropImage(originalImage_, *edits_.cropRectArea) : originalImage_;
}

}  // namespace editor
