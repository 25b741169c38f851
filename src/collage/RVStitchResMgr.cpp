#include "collage/RVStitchResMgr.h"

#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"

namespace RVStitchResMgr {
namespace {

/// The layouts for one photo, then those for two, and so on.
template <typename Layout>
class Groups {
public:
    explicit Groups(const QVariant& groups) {
        for (const QVariant& group : groups.toList()) {
            if (group.typeId() != QMetaType::QVariantList)
                continue;
            auto& layouts = groups_.emplace_back();
            for (const QVariant& entry : group.toList())
                layouts.push_back(std::make_shared<Layout>(entry.toMap()));
        }
    }

    int count(int photoCount) const {
        const auto* group = collage::resourceAt(groups_, photoCount - 1);
        return group ? int(group->size()) : 0;
    }

    std::shared_ptr<Layout> at(int photoCount, int index) const {
        return index >= 0 && index < count(photoCount) ? groups_[photoCount - 1][index] : nullptr;
    }

private:
    std::vector<std::vector<std::shared_ptr<Layout>>> groups_;
};

template <typename Resource>
void append(std::vector<Resource>& list, const QVariant& entries) {
    for (const QVariant& entry : entries.toList()) {
        if (entry.typeId() == QMetaType::QVariantMap)
            list.emplace_back(entry.toMap());
    }
}

struct Store {
    Store(const QVariantMap& bundled, const QVariantMap& extension)
        : layouts(bundled["Layouts"]), freeLayouts(bundled["FreeLayouts"]) {
        for (const QVariantMap& list : {bundled, extension}) {
            append(resources.frames, list["Frames"]);
            append(resources.patterns, list["Patterns"]);
            append(resources.colors, list["Colors"]);
            append(resources.puzzleBackgrounds, list["PuzzleBGs"]);
            append(resources.sizes, list["Sizes"]);
            append(resources.combinations, list["BGCombinations"]);
        }
    }

    collage::Resources resources;
    Groups<RVStitchLayoutRes> layouts;
    Groups<RVStitchFreeLayoutRes> freeLayouts;
};

std::optional<Store> loaded;

const Store& store() {
    if (!loaded)
        loaded.emplace(base::readPlist(base::bundlePath("StitchRes.plist")).toMap(),
                       base::readPlist(extResConfigPath()).toMap());
    return *loaded;
}

}  // namespace

const collage::Resources& resources() {
    return store().resources;
}

int layoutCount(int photoCount) {
    return store().layouts.count(photoCount);
}

std::shared_ptr<RVStitchLayoutRes> getLayoutRes(int photoCount, int index) {
    return store().layouts.at(photoCount, index);
}

int freeLayoutCount(int photoCount) {
    return store().freeLayouts.count(photoCount);
}

std::shared_ptr<RVStitchFreeLayoutRes> getFreeLayoutRes(int photoCount, int index) {
    return store().freeLayouts.at(photoCount, index);
}

void unloadStitchRes() {
    loaded.reset();
}

QString extResConfigPath() {
    return base::libraryPath("StitchExtRes.plist");
}

}  // namespace RVStitchResMgr
