#include "screens/editor/Usage.h"

#include "platform/device/Usage.h"

#include <QStringList>

namespace editor::usage {
namespace {

/// The name at a position after its prefix; the first name stands in for a position that has none.
QString named(const QString& prefix, const QStringList& names, int position) {
    return prefix + names.value(position, names.front());
}

void logGeneral(const QString& key, const QStringList& names, int item) {
    device::logEvent("EditGeneral", {{key, named(key, names, item)}});
}

}  // namespace

void logEnhance(EnhanceMode mode) {
    const QString event = "EditEnhance";
    device::logEvent(event, {{event, named(event, {"Original", "Auto", "Light", "Weight", "Bright"}, int(mode))}});
}

void logEffect(int category, const QString& name) {
    const QString event = "EditEffect";
    device::logEvent(event, {{named(event, {"Lightful", "Artistic", "Funny", "Classic", "Color"}, category), name}});
}

void logBeauty(const QString& name) {
    device::logEvent("EditEffect", {{"EditBeautyOriginal", name}});
}

void logGeneral(GeneralCategory category, int item) {
    switch (category) {
    case GeneralCategory::Crop: return logGeneral("EditCrop", {"Original", "Freedom", "1_1", "3_2", "16_9"}, item);
    case GeneralCategory::Rotate:
        return logGeneral("EditRotate", {"Original", "Left", "Right", "Mirror", "Flip"}, item);
    case GeneralCategory::Adjust:
        return logGeneral("EditAdjust", {"Original", "Sharp", "Bright", "Contrast", "Saturation"}, item);
    }
}

}  // namespace editor::usage
