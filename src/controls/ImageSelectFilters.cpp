#include "controls/ImageSelectFilters.h"

#include "platform/base/Localization.h"
#include "platform/image/Codec.h"
#include "platform/ui/Alert.h"

using library::PickVerdict;

namespace {

PickVerdict explained(PickVerdict verdict) {
    if (verdict != PickVerdict::Accepted) {
        const QString reason = verdict == PickVerdict::TooBig
                                   ? localized("The photo is too big, please select another one")
                                   : localized("The photo is too small to import");
        ui::showAlert(localized("Attention"), reason, localized("OK"));
    }
    return verdict;
}

PickVerdict verdictForFile(const QString& path, PickVerdict (&verdictForSize)(QSizeF)) {
    if (const auto pixels = image::pixelSizeOfFile(path))
        return verdictForSize(*pixels);
    return image::isHugePicture(path) ? PickVerdict::TooBig : PickVerdict::TooSmall;
}

}  // namespace

PickVerdict RVEditImageSelectFilter::selectImageWithSize(QSizeF pixels) {
    return explained(library::verdictForEditing(pixels));
}

PickVerdict RVEditImageSelectFilter::selectImage(const image::Image& picture) {
    return picture ? selectImageWithSize(picture.pixelSize()) : PickVerdict::Accepted;
}

PickVerdict RVStitchImageSelectFilter::selectImageWithSize(QSizeF pixels) {
    return explained(library::verdictForCollage(pixels));
}

PickVerdict RVEditImageSelectFilter::selectFile(const QString& path) {
    return explained(verdictForFile(path, library::verdictForEditing));
}

PickVerdict RVStitchImageSelectFilter::selectFile(const QString& path) {
    return explained(verdictForFile(path, library::verdictForCollage));
}
