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
    return selectImageWithSize(image::pixelSizeOfFile(path).value_or(QSize(0, 0)));
}

PickVerdict RVStitchImageSelectFilter::selectFile(const QString& path) {
    const auto pixels = image::pixelSizeOfFile(path);
    return pixels ? selectImageWithSize(*pixels) : explained(PickVerdict::TooSmall);
}
