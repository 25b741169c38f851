#pragma once

#include "controls/RVCategorizedSelectView.h"

#include <QVariantMap>

using RVEditGeneralRes = RVSelectViewItemInfo;
using RVEditCropRes = RVSelectViewItemInfo;
using RVEditRotateRes = RVSelectViewItemInfo;
using RVEditAdjustRes = RVSelectViewItemInfo;

/// An effect as an item of the strip. All is empty for an id that has no description.
struct RMKEffectInfoRes : RVSelectViewItemInfo {
    int effectID = 0;
};

struct RVEditEffectRes : RVSelectViewItemInfo {
    /// The first position of that effect, or kNotFound.
    int getEffectIndex(int effectID) const;

    std::vector<RMKEffectInfoRes> effectArray;
};

struct RVEditBeautyRes : RVSelectViewItemInfo {
    RMKEffectInfoRes effectInfo;
};

/// What the editor's bars offer. The first four lists stand in the order of the enumerations in Edits.h.
struct RVEditResource {
    /// From the bundle's EditRes and effects lists.
    static const RVEditResource& instance();

    /// A missing group is empty, and an entry that is no dictionary is skipped.
    RVEditResource(const QVariantMap& editRes, const QVariantMap& effectDiction);

    std::vector<RVEditGeneralRes> general;
    std::vector<RVEditCropRes> crop;
    std::vector<RVEditRotateRes> rotate;
    std::vector<RVEditAdjustRes> adjust;
    std::vector<RVEditEffectRes> effectCategories;
    std::vector<RVEditBeautyRes> beauty;
};
