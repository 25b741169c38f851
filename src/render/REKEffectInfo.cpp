#include "render/REKEffectInfo.h"

#include <algorithm>
#include <vector>

using namespace render;

namespace {

/// Calls `visit` with each field, its key in the effects list and its name in an archive.
void forEachField(auto& info, auto visit) {
    visit(info.effectID, "EffectID", "effectID");
    visit(info.name, "Name", "name");
    visit(info.displayName, "DisplayName", "displayName");
    visit(info.icon, "Icon", "icon");
    visit(info.enabled, "Enabled", "enabled");
    visit(info.source, "Source", "source");
    visit(info.supportedRealTime, "SupportedRealTime", "supportedRealTime");
    visit(info.lowestHandwareSpec, "LowestHandwareSpec", "lowestHandwareSpec");
    visit(info.lowestRate, "LowestRate", "lowestRate");
    visit(info.highestRate, "HighestRate", "highestRate");
    visit(info.supportedGPU, "SupportedGPU", "supportedGPU");
    visit(info.shaderName, "ShaderName", "shaderName");
    visit(info.uniformLocNames, "UniformLocNames", "uniformLocNames");
    visit(info.textureImageNames, "TextureImageNames", "textureImageNames");
    visit(info.textureLocNames, "TextureLocNames", "textureLocNames");
    visit(info.supportedCPU, "SupportedCPU", "supportedCPU");
    visit(info.additionImages, "AdditionImages", "additionImages");
}

QString archiveKey(const char* field) {
    return QStringLiteral("REKEffectInfo_") + field;
}

template <typename T>
struct ValueForIDs {
    T value;
    std::vector<uint32_t> ids;
};

template <typename T>
T valueFor(uint32_t id, std::initializer_list<ValueForIDs<T>> rows, T otherwise) {
    const auto found = std::ranges::find_if(rows, [id](const auto& row) { return std::ranges::count(row.ids, id); });
    return found == rows.end() ? otherwise : found->value;
}

}  // namespace

REKEffectInfo::REKEffectInfo(const QVariantMap& dictionary) {
    forEachField(*this, [&]<typename T>(T& field, const char* key, const char*) {
        if constexpr (std::is_same_v<T, QStringList>) {
            const QString text = dictionary.value(key).toString();
            field = text.isEmpty() ? QStringList() : text.split(',');
        } else {
            field = dictionary.value(key).value<T>();
        }
    });
}

REKEffectInfo::REKEffectInfo(const base::Archive& archive) {
    forEachField(*this, [&]<typename T>(T& field, const char*, const char* name) {
        field = archive.value(archiveKey(name)).value<T>();
    });
}

base::Archive REKEffectInfo::archive() const {
    base::Archive archive("REKEffectInfo");
    forEachField(*this,
                 [&](const auto& field, const char*, const char* name) { archive.set(archiveKey(name), field); });
    return archive;
}

uint32_t REKEffectInfo::supportedFlags() const {
    return valueFor<uint32_t>(
        effectID,
        {{Scalar, {82, 126, 128, 129}},
         {Reserved | Zoom | Scalar, {127}},
         {Reserved | RadiusRatio, {133, 150, 2204}},
         {Reserved | RadiusRatio | Center, {2200}},
         {Reserved | Zoom | RadiusRatio | Center, {1032}},
         {Reserved | Zoom | Center, {1033, 1034, 1035}},
         {DecolorPosition | DecolorColor, {effects::kKeepColorId, effects::kRemoveColorId}},
         {TiltShiftPosition | TiltShiftRadius | TiltShiftRollAngle | TiltShiftShape, {effects::kTiltShiftId}},
         {Direction, {2076}},
         {Reserved | Zoom | Direction, {2192, 2193, 2195}},
         {Zoom, {83, 123, 155, 156, 157, 2222}},
         {Reserved | Zoom, {6, 149, 1028, 1029, 1038, 1039, 1040, 1045, 1046, 1047, 1052, 2203, 2205}},
         {Reserved, {44}}},
        0);
}

float REKEffectInfo::defaultRadiusRatio() const {
    return valueFor<float>(effectID, {{0.8F, {133}}, {0.6F, {150, 2200}}, {0.55F, {2204}}}, 0.5F);
}

int REKEffectInfo::defaultDirection() const {
    return 3;
}

float REKEffectInfo::defaultScalar() const {
    return valueFor<float>(effectID, {{0.8F, {82, 126, 128, 129}}, {1.2F, {127}}}, 1.0F);
}

QPointF REKEffectInfo::defaultCenterLocation() const {
    return {0.5, 0.5};
}

AME_DECOLOR_INFO REKEffectInfo::defaultDecolorInfo() const {
    return {.aDecolorPos = {0, 0}, .aIsUsePosition = 0};
}

AME_TILTSHIFT_INFO REKEffectInfo::defaultTiltShiftInfo() const {
    return {};
}
