#include "capture/layers/LayerSettings.h"

#include "capture/saving/SnapshotKeys.h"
#include "platform/base/Text.h"
#include "render/REKEffectInfo.h"

#include <QRgb>

namespace {

/// All zeros unless the text has exactly that many parts.
template <size_t kCount>
std::array<int, kCount> numbersOf(const QString& text) {
    std::array<int, kCount> numbers{};
    if (const QStringList parts = text.split(','); parts.size() == kCount)
        std::ranges::transform(parts, numbers.begin(),
                               [](const QString& part) { return int(base::leadingInteger(part)); });
    return numbers;
}

}  // namespace

QString NSStringFromAColor(tag_ACOLOR color) {
    return base::format("%d,%d,%d,%d", color.r, color.g, color.b, color.colorID);
}

tag_ACOLOR AColorFromNSString(const QString& text) {
    const auto [red, green, blue, hueClass] = numbersOf<4>(text);
    return {uint8_t(blue), uint8_t(green), uint8_t(red), uint8_t(hueClass)};
}

QString NSStringFromAPos(AME_POS position) {
    return base::format("%d,%d", position.aX, position.aY);
}

AME_POS APosFromNSString(const QString& text) {
    const auto [x, y] = numbersOf<2>(text);
    return {x, y};
}

namespace capture {
namespace {

template <typename Settings, typename Visitor>
void forEachField(Settings& settings, Visitor visit) {
    visit(kRMKMediaImportRotationKey, settings.rotation);
    visit(kRMKMediaImportPositionKey, settings.position);
    visit(kRMKMediaImportCanvasScaleXKey, settings.canvasScaleX);
    visit(kRMKMediaImportCanvasScaleYKey, settings.canvasScaleY);
    visit(kRMKMediaImportContentScaleXKey, settings.contentScaleX);
    visit(kRMKMediaImportContentScaleYKey, settings.contentScaleY);
    visit(kRMKMediaImportFlipXKey, settings.flipX);
    visit(kRMKMediaImportFlipYKey, settings.flipY);
    visit(kRMKMediaImportRadiusRatioKey, settings.radiusRatio);
    visit(kRMKMediaImportDirectionKey, settings.direction);
    visit(kRMKMediaImportScalarKey, settings.scalar);
    visit(kRMKMediaImportCenterLocationKey, settings.centerLocation);
    visit(kRMKMediaImportIsColorLockedKey, settings.isColorLocked);
    visit(kRMKMediaImportDecolorPositionKey, settings.decolorPosition);
    visit(kRMKMediaImportDecolorSelectedKey, settings.decolorSelected);
    visit(kRMKMediaImportTiltshiftTypeKey, settings.tiltshiftType);
    visit(kRMKMediaImportTiltshiftPositionKey, settings.tiltshiftPosition);
    visit(kRMKMediaImportTiltshiftRadiusKey, settings.tiltshiftRadius);
    visit(kRMKMediaImportTiltshiftRollAngleKey, settings.tiltshiftRollAngle);
    visit(kRMKMediaImportXYFlipForEffectKit, settings.xyFlipForEffectKit);
}

template <typename T>
QVariant stored(T value) {
    if constexpr (std::is_same_v<T, QPointF>)
        return base::toText(value);
    else if constexpr (std::is_same_v<T, tag_ACOLOR>)
        return NSStringFromAColor(value);
    else if constexpr (std::is_same_v<T, AME_POS>)
        return NSStringFromAPos(value);
    else if constexpr (std::is_same_v<T, float>)
        return double{value};
    else
        return value;
}

template <typename T>
T restored(const QVariant& value) {
    if constexpr (std::is_same_v<T, QPointF>)
        return base::pointFromText(value.toString());
    else if constexpr (std::is_same_v<T, tag_ACOLOR>)
        return AColorFromNSString(value.toString());
    else if constexpr (std::is_same_v<T, AME_POS>)
        return APosFromNSString(value.toString());
    else
        return value.value<T>();
}

}  // namespace

void LayerSettings::resetShape(const REKEffectInfo& effect) {
    radiusRatio = effect.defaultRadiusRatio();
    direction = effect.defaultDirection();
    scalar = effect.defaultScalar();
    centerLocation = effect.defaultCenterLocation();
}

void LayerSettings::resetColorSplashAndTiltShift(const REKEffectInfo& effect) {
    const AME_DECOLOR_INFO decolor = effect.defaultDecolorInfo();
    isColorLocked = decolor.aIsUsePosition == 0;
    decolorPosition = {decolor.aDecolorPos.aX, decolor.aDecolorPos.aY};
    decolorSelected = decolor.aDecolorColor;

    const AME_TILTSHIFT_INFO tiltShift = effect.defaultTiltShiftInfo();
    tiltshiftType = tiltShift.aIsUseCircle;
    tiltshiftPosition = tiltShift.aFocusPos;
    tiltshiftRadius = tiltShift.aFocusR;
    tiltshiftRollAngle = tiltShift.aRollAngle;
}

LayerSettings LayerSettings::fromDictionary(const QVariantMap& dictionary) {
    LayerSettings settings;
    forEachField(settings,
                 [&]<typename T>(const QString& key, T& field) { field = restored<T>(dictionary.value(key)); });
    return settings;
}

QVariantMap LayerSettings::toDictionary() const {
    QVariantMap dictionary;
    forEachField(*this, [&](const QString& key, const auto& field) { dictionary[key] = stored(field); });
    return dictionary;
}

std::uint32_t packColor(tag_ACOLOR color) {
    return qRgba(color.r, color.g, color.b, color.colorID);
}

tag_ACOLOR unpackColor(std::uint32_t packed) {
    return {uint8_t(qBlue(packed)), uint8_t(qGreen(packed)), uint8_t(qRed(packed)), uint8_t(qAlpha(packed))};
}

}  // namespace capture
