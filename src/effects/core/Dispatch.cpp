#include "effects/core/Dispatch.h"

#include "effects/core/Families.h"
#include "effects/merge/Blends.h"
#include "effects/pixels/Pixel.h"
#include "effects/splash/ColorPick.h"
#include "effects/splash/ColorSplash.h"

using namespace effects;

namespace {

const DispatchTables& tables() {
    static const DispatchTables filled = [] {
        DispatchTables all;
        for (const auto addFamily : kFamilies)
            addFamily(all);
        return all;
    }();
    return filled;
}

int decolor(AME_IMAGE& image, AME_INST& inst, tag_ACOLOR* outColor) {
    const auto* record = inst.extra<AME_DECOLOR_INFO>();
    if (!record)
        return kAmeFailed;
    tag_ACOLOR color = record->aDecolorColor;
    if (record->aIsUsePosition) {
        color = {};
        PCGetColorSelected(color, image, toInt(static_cast<float>(image.aWidth) * record->aDecolorPos.aX / 100),
                           toInt(static_cast<float>(image.aHeight) * record->aDecolorPos.aY / 100));
    }
    if (outColor)
        *outColor = color;

    if (inst.aEffectID == kKeepColorId && inst.aExtraKind == ExtraKind::KeepColor)
        return PCKeepColor(image, color);
    if (inst.aEffectID == kRemoveColorId && inst.aExtraKind == ExtraKind::RemoveColor)
        return PCRemoveColor(image, color);
    return kAmeFailed;
}

}  // namespace

int DoFilterEffect(AME_IMAGE& image, AME_INST& inst, tag_ACOLOR* outColor) {
    if (inst.aEffectID == kKeepColorId || inst.aEffectID == kRemoveColorId)
        return decolor(image, inst, outColor);
    const ImageFunction filter = tables().filterFunMap[inst.aEffectID];
    return filter ? filter(image, inst) : kAmeFailed;
}

int DoWarpEffect(AME_IMAGE& image, AME_INST& inst) {
    if (!keepCopy(inst, image))
        return kAmeNoMemory;
    const ImageFunction warp = tables().warpFunMap[inst.aEffectID];
    return warp ? warp(image, inst) : kAmeFailed;
}

int DoMergeEffect(AME_IMAGE& image, const AME_IMAGE* merge, AME_INST& inst) {
    if (inst.aEffectID == kMergeColorId)
        return DoMergeColor(image, inst);
    if (!merge || !merge->aImage)
        return kAmeBadImage;
    const MergeFunction blend = tables().mergeFunMap[inst.aEffectID];
    return blend ? blend(image, *merge, inst) : kAmeFailed;
}

bool effects::hasFunction(int id) {
    return id == kKeepColorId || id == kRemoveColorId || id == kMergeColorId || tables().filterFunMap[id] ||
           tables().warpFunMap[id] || tables().mergeFunMap[id];
}
