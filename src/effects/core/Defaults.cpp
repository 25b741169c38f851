#include "effects/core/Defaults.h"

#include "effects/core/Instance.h"

#include <algorithm>

using namespace effects;

namespace {

template <class T>
struct Preset {
    IdRange ids;
    T value;
};

constexpr Preset<unsigned> kAcceptedParams[] = {
    {{1, 5}, kAmeScalar},
    {{12, 12}, kAmeScalar},
    {{24, 24}, kAmeScalar | kAmeRadius | kAmeCenter},
    {{29, 29}, kAmeColor},
    {{61, 62}, kAmeScalar | kAmeRadius | kAmeDirection},
    {{63, 63}, kAmeScalar | kAmeRadius | kAmeDecolorPos | kAmeDecolorColor},
    {{75, 75}, kAmeScalar | kAmeRadius | kAmeDecolorPos | kAmeDecolorColor},
    {{126, 129}, kAmeScalar},
    {{132, 133}, kAmeScalar},
    {{1025, 1025}, kAmeScalar},
    {{1028, 1031}, kAmeScalar},
    {{1032, 1032}, kAmeRadius | kAmeCenter},
    {{1033, 1035}, kAmeCenter},
    {{1036, 1036}, kAmeScalar},
    {{1037, 1037}, kAmeScalar | kAmeDirection},
    {{2049, 2049}, kAmeColor},
    {{2200, 2200}, kAmeFocusPosition},
};

constexpr Preset<int> kScalars[] = {
    {{25, 25}, 10},      {{26, 26}, 30},      {{27, 27}, 65},      {{28, 28}, 80},
    {{2077, 2077}, 100}, {{2080, 2088}, 100}, {{2089, 2091}, 60},  {{2092, 2092}, 100},
    {{2176, 2176}, 100}, {{2177, 2177}, 40},  {{2179, 2183}, 100},
};

constexpr Preset<AME_PIXEL> kColors[] = {
    {{30, 30}, {20, 190, 230}},     {{31, 31}, {23, 51, 92}},
    {{32, 32}, {179, 222, 245}},    {{33, 33}, {230, 240, 250}},
    {{34, 34}, {128, 0, 128}},      {{35, 35}, {128, 128, 0}},
    {{36, 36}, {0, 128, 128}},      {{37, 37}, {255, 0, 0}},
    {{38, 38}, {0, 255, 0}},        {{39, 39}, {0, 0, 255}},
    {{40, 40}, {0, 255, 255}},      {{41, 41}, {255, 0, 255}},
    {{42, 42}, {255, 255, 0}},      {{2049, 2049}, {255, 255, 0, 128}},
    {{2064, 2064}, {36, 55, 225}},  {{2065, 2065}, {70, 235, 50}},
    {{2066, 2066}, {235, 70, 40}},  {{2186, 2186}, {70, 40, 245}},
    {{2187, 2187}, {36, 155, 205}}, {{2188, 2188}, {143, 81, 40}},
};

constexpr IdRange kChannelFilters{7, 10};
constexpr IdRange kGraffitos{2067, 2070};

template <class T, std::size_t N>
void applyPreset(const Preset<T> (&presets)[N], int id, T& field) {
    const auto preset = std::ranges::find_if(presets, [id](const auto& row) { return row.ids.contains(id); });
    if (preset != std::end(presets))
        field = preset->value;
}

void applyPresets(int id, AME_INST& inst) {
    applyPreset(kAcceptedParams, id, inst.aParamMask);
    applyPreset(kScalars, id, inst.aScalar);
    applyPreset(kColors, id, inst.aColor);
}

template <class Record>
void attach(AME_INST& inst, ExtraKind kind, Record record) {
    inst.aExtraKind = kind;
    inst.aExtra.emplace<Record>(std::move(record));
}

}  // namespace

void InitFilterAInst(int id, AME_INST& inst) {
    applyPresets(id, inst);
    if (kChannelFilters.contains(id)) {
        inst.aVariant = id - kChannelFilters.first;
    } else if (id == kKeepColorId || id == kRemoveColorId) {
        attach(inst, id == kKeepColorId ? ExtraKind::KeepColor : ExtraKind::RemoveColor, AME_DECOLOR_INFO{});
        inst.aRadius = 30;
    } else if (id == kPhotoWithSketchId) {
        attach(inst, ExtraKind::Sketch,
               AME_SKETCH_INFO{.aCornerX = {25, 35, 85, 65}, .aCornerY = {25, 75, 55, 10}, .aAngle = 245});
    }
}

void InitWarpAInst(int id, AME_INST& inst) {
    applyPresets(id, inst);
    if (id == kTiltShiftId || id == kTiltShiftRectId || id == kTiltShiftRingId) {
        attach(inst, ExtraKind::TiltShift, AME_TILTSHIFT_INFO{});
        inst.aRect = {0, 40, 100, 60};
        inst.aParamMask = kAmeRect | kAmeTiltPosition | kAmeTiltRadius | kAmeTiltAngle | kAmeTiltShape | kAmeTiltRatio;
    }
}

void InitMergeAInst(int id, AME_INST& inst) {
    applyPresets(id, inst);
    if (kGraffitos.contains(id))
        inst.aVariant = kGraffitos.last - id;
    else if (id == kXSketchAId || id == kXSketchBId || id == kPictureInPictureId)
        attach(inst, ExtraKind::Sketch, AME_SKETCH_INFO{});
    else if (id == kFocusColorId)
        attach(inst, ExtraKind::FocusColor, AME_FOCUS_INFO{});
}
