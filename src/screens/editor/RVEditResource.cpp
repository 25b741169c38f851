#include "screens/editor/RVEditResource.h"

#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "render/REKEffectInfo.h"
#include "screens/editor/Stages.h"

namespace {

RVSelectViewItemInfo itemOf(const QVariantMap& entry) {
    return {0, entry["DisplayName"].toString(), entry["Icon"].toString(), entry["IconOn"].toString()};
}

RMKEffectInfoRes effectOf(const QString& id, const QVariantMap& effectDiction) {
    const int effectID = int(REKEffectInfo(effectDiction[id].toMap()).effectID);
    // The item is named and pictured after what it does to a photo that has not been turned.
    const int looksLike = editor::crosswiseEffect(effectID);
    const REKEffectInfo shown(effectDiction[looksLike == effectID ? id : QString::number(looksLike)].toMap());
    return {{0, shown.displayName, shown.icon, {}}, effectID};
}

template <typename Make>
auto recordsOf(const QVariant& group, Make make) {
    std::vector<decltype(make(QVariantMap()))> records;
    for (const QVariant& entry : group.toList()) {
        if (entry.typeId() == QMetaType::QVariantMap)
            records.push_back(make(entry.toMap()));
    }
    return records;
}

}  // namespace

int RVEditEffectRes::getEffectIndex(int effectID) const {
    const auto found = std::ranges::find(effectArray, effectID, &RMKEffectInfoRes::effectID);
    return found == effectArray.end() ? kNotFound : int(found - effectArray.begin());
}

const RVEditResource& RVEditResource::instance() {
    static const RVEditResource resource(base::readPlist(base::bundlePath("EditRes.plist")).toMap(),
                                         base::readPlist(base::bundlePath("effects.plist")).toMap());
    return resource;
}

RVEditResource::RVEditResource(const QVariantMap& editRes, const QVariantMap& effectDiction)
    : general(recordsOf(editRes["General"], itemOf)), crop(recordsOf(editRes["Crop"], itemOf)),
      rotate(recordsOf(editRes["Rotate"], itemOf)), adjust(recordsOf(editRes["Adjust"], itemOf)) {
    effectCategories = recordsOf(editRes["Effect"], [&](const QVariantMap& entry) {
        RVEditEffectRes category{itemOf(entry), {}};
        if (entry.contains("ItemsID")) {
            for (const QString& id : entry["ItemsID"].toString().split(','))
                category.effectArray.push_back(effectOf(id, effectDiction));
        }
        return category;
    });
    beauty = recordsOf(editRes["Beauty"], [&](const QVariantMap& entry) {
        return RVEditBeautyRes{itemOf(entry), effectOf(entry["ItemsID"].toString(), effectDiction)};
    });
}
