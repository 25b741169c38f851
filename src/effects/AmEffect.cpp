#include "effects/AmEffect.h"

#include "effects/core/Defaults.h"
#include "effects/core/Dispatch.h"
#include "effects/core/Random.h"

#include <cstring>
#include <new>

using namespace effects;

namespace {

bool isInstance(const AME_INST* inst) {
    return inst && inst->aSize == AME_INST::kTag;
}

template <class T>
int store(T& field, const void* value) {
    std::memcpy(&field, value, sizeof field);
    return kAmeOk;
}

template <class T>
int storeAndMark(AME_INST& inst, T& field, const void* value, Dirty bit) {
    const T before = field;
    store(field, value);
    if (field != before)
        inst.aDirtyFlags |= bit;
    return kAmeOk;
}

template <class Record, class T>
int storeExtra(AME_INST& inst, T Record::*field, const void* value) {
    auto* record = inst.extra<Record>();
    return record ? store(record->*field, value) : kAmeRefused;
}

int storeDecolor(AME_INST& inst, bool isPosition, const void* value) {
    auto* record = inst.extra<AME_DECOLOR_INFO>();
    if (!record)
        return kAmeRefused;
    record->aIsUsePosition = isPosition;
    if (!isPosition)
        return store(record->aDecolorColor, value);
    inst.aDirtyFlags |= kDirtyDecolorPos;
    return store(record->aDecolorPos, value);
}

}  // namespace

int CreateAmEffect(AME_INST** out, int id) {
    InitColorTable();
    if (!kFilterIds.contains(id) && !kWarpIds.contains(id) && !kMergeIds.contains(id))
        return kAmeBadId;
    void* storage = out ? s_mallocFunc(sizeof(AME_INST)) : nullptr;
    if (!storage)
        return kAmeFailed;

    auto* inst = new (storage) AME_INST{.aEffectID = id};
    if (kFilterIds.contains(id))
        InitFilterAInst(id, *inst);
    else if (kWarpIds.contains(id))
        InitWarpAInst(id, *inst);
    else
        InitMergeAInst(id, *inst);
    *out = inst;
    return kAmeOk;
}

int SetAmEffect(AME_INST* inst, unsigned type, const void* value) {
    if (!isInstance(inst))
        return kAmeBadInstance;
    if (!value || !(type & inst->aParamMask))
        return kAmeRefused;

    switch (type) {
    case kAmeScalar: return storeAndMark(*inst, inst->aScalar, value, kDirtyScalar);
    case kAmeRadius: return storeAndMark(*inst, inst->aRadius, value, kDirtyRadius);
    case kAmeCenter: return storeAndMark(*inst, inst->aCenter, value, kDirtyCenter);
    case kAmeRect: return storeAndMark(*inst, inst->aRect, value, kDirtyRect);
    case kAmeColor: return store(inst->aColor, value);
    case kAmeDirection: return store(inst->aDirection, value);
    case kAmeDecolorPos: return storeDecolor(*inst, true, value);
    case kAmeDecolorColor: return storeDecolor(*inst, false, value);
    case kAmeTiltPosition: return storeExtra(*inst, &AME_TILTSHIFT_INFO::aFocusPos, value);
    case kAmeTiltRadius: return storeExtra(*inst, &AME_TILTSHIFT_INFO::aFocusR, value);
    case kAmeTiltAngle: return storeExtra(*inst, &AME_TILTSHIFT_INFO::aRollAngle, value);
    case kAmeTiltShape: return storeExtra(*inst, &AME_TILTSHIFT_INFO::aIsUseCircle, value);
    case kAmeTiltRatio: return storeExtra(*inst, &AME_TILTSHIFT_INFO::aYxAxisLenRatio, value);
    case kAmeFocusPosition: return storeExtra(*inst, &AME_FOCUS_INFO::aFocusPos, value);
    default: return kAmeRefused;
    }
}

int ExcuteAmEffect(AME_INST* inst, AME_IMAGE* image, const AME_IMAGE* merge, tag_ACOLOR* outColor) {
    if (!isInstance(inst))
        return kAmeBadInstance;
    if (CheckAImage(image) != kAmeOk)
        return kAmeBadImage;
    if (image->aWidth != inst->aWidth || image->aHeight != inst->aHeight) {
        inst->aWidth = image->aWidth;
        inst->aHeight = image->aHeight;
        inst->aDirtyFlags |= kDirtySize;
    }

    try {
        if (kFilterIds.contains(inst->aEffectID))
            return DoFilterEffect(*image, *inst, outColor);
        if (kWarpIds.contains(inst->aEffectID))
            return DoWarpEffect(*image, *inst);
        if (kMergeIds.contains(inst->aEffectID))
            return DoMergeEffect(*image, merge, *inst);
        return kAmeFailed;
    } catch (const std::bad_alloc&) {
        return kAmeNoMemory;
    }
}

int ReleaseAmEffect(AME_INST* inst) {
    if (!inst)
        return kAmeFailed;
    if (!isInstance(inst))
        return kAmeBadInstance;
    inst->~AME_INST();
    s_freeFunc(inst);
    return kAmeOk;
}

int CheckAImage(const AME_IMAGE* image) {
    const bool valid = image && image->aSize == AME_IMAGE::kTag && image->aImage && image->aBitCount == 32 &&
                       image->aWidth > 0 && image->aHeight > 0 && image->aLineBytes / 4 >= image->aWidth &&
                       image->aSizeImage / image->aLineBytes >= image->aHeight;
    return valid ? kAmeOk : kAmeBadImage;
}

Instance effects::createInstance(int id) {
    AME_INST* inst = nullptr;
    CreateAmEffect(&inst, id);
    return Instance(inst);
}
