#include "render/RVCategory.h"

#include "common/DeviceInfo.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"

namespace {

const QString kItemsKey = QStringLiteral("ItemsID");

using Effects = std::map<QString, REKEffectInfoPtr>;

bool isOfferedHere(int effectID) {
    return render::isEffectOffered(effectID, common::versionCode(0));
}

QStringList splitItems(const QVariant& value) {
    const QString text = value.toString();
    return text.isEmpty() ? QStringList() : text.split(',');
}

QStringList offeredItems(const QVariant& value) {
    QStringList items = splitItems(value);
    items.removeIf([](const QString& item) { return !isOfferedHere(item.toInt()); });
    return items;
}

/// The bundle's list by its own keys. It cannot change while the program runs.
const Effects& listedEffects() {
    static const Effects effects = [] {
        Effects read;
        const QVariantMap list = base::readPlist(base::bundlePath("effects.plist")).toMap();
        for (const auto& [key, entry] : list.asKeyValueRange())
            read[key] = std::make_shared<REKEffectInfo>(entry.toMap());
        return read;
    }();
    return effects;
}

}  // namespace

bool render::isEffectOffered(int effectID, int systemVersion) {
    return systemVersion >= 5 || (effectID != 44 && effectID != 2196 && effectID != 2198);
}

std::vector<std::shared_ptr<RVCategory>> RVCategory::categoriesWithKey(const QString& key) {
    static const QVariantMap lists = base::readPlist(base::bundlePath("categories.plist")).toMap();
    std::vector<std::shared_ptr<RVCategory>> categories;
    for (const QVariant& entry : lists.value(key).toList())
        categories.push_back(std::make_shared<RVCategory>(entry.toMap()));
    return categories;
}

const Effects& RVCategory::allEffects() {
    static const Effects effects = [] {
        Effects offered;
        for (const auto& [key, info] : listedEffects()) {
            if (isOfferedHere(static_cast<int>(info->effectID)))
                offered[QString::number(info->effectID)] = info;
        }
        return offered;
    }();
    return effects;
}

REKEffectInfoPtr RVCategory::effectInfoWithEffectID(int effectID) {
    const auto found = listedEffects().find(QString::number(effectID));
    return found != listedEffects().end() ? found->second : std::make_shared<REKEffectInfo>(QVariantMap());
}

std::vector<REKEffectInfoPtr> RVCategory::effectsWithCategory(const QString& name) {
    const QVariantMap relations = base::readPlist(base::libraryPath("Configuration/relations.plist")).toMap();
    std::vector<REKEffectInfoPtr> effects;
    for (const QString& item : offeredItems(relations.value(name)))
        effects.push_back(effectInfoWithEffectID(item.toInt()));
    return effects;
}

std::vector<REKEffectInfoPtr> RVCategory::allEffectsForTest() {
    std::vector<REKEffectInfoPtr> effects;
    for (const auto& [key, info] : listedEffects())
        effects.push_back(info);
    return effects;
}

RVCategory::RVCategory(const QVariantMap& dictionary)
    : name_(dictionary.value("Name").toString()), displayName_(dictionary.value("DisplayName").toString()),
      icon_(dictionary.value("Icon").toString()), itemsID_(offeredItems(dictionary.value(kItemsKey))) {
    if (dictionary.value(kItemsKey).toString().isEmpty())
        loadItems();
}

// Each camera mode has a record of the favourites. One that is unchanged must not write its stale list over a like
// that was made through another.
RVCategory::~RVCategory() {
    if (itemsNeedSave_ && itemsID_ != storedItems_)
        saveItems();
}

bool RVCategory::containsItemWithID(int effectID) const {
    return itemsID_.contains(QString::number(effectID));
}

void RVCategory::addItem(int effectID) {
    if (!containsItemWithID(effectID))
        itemsID_.append(QString::number(effectID));
}

void RVCategory::removeItem(int effectID) {
    itemsID_.removeAll(QString::number(effectID));
}

void RVCategory::loadItems() {
    itemsNeedSave_ = true;
    storedItems_ = splitItems(base::readPlist(itemsPath()).toMap().value(kItemsKey));
    itemsID_ += storedItems_;
}

bool RVCategory::saveItems() {
    if (!base::writePlist(itemsPath(), QVariantMap{{kItemsKey, itemsID_.join(',')}}))
        return false;
    storedItems_ = itemsID_;
    return true;
}

QString RVCategory::itemsPath() const {
    return base::libraryPath(name_ + ".plist");
}
