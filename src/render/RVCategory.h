#pragma once

#include "render/REKEffectInfo.h"

#include <map>
#include <vector>

namespace render {

inline const QString kCommonCaptureCategoriesKey = QStringLiteral("commonCaptureEffectCategories");
inline const QString kPanoramaCaptureCategoriesKey = QStringLiteral("pmkCaptureEffectCategories");
inline const QString kFavouritesCategoryName = QStringLiteral("ILikeEffectCategory");

/// Whether an effect is offered on a system of that major version.
bool isEffectOffered(int effectID, int systemVersion);

}  // namespace render

/// One tab of the effect picker, and the catalog of effects. Ids are kept as decimal texts.
/// A category that lists no items keeps its own in the Library folder, as the favourites do.
class RVCategory {
public:
    /// In file order; empty for an unknown key.
    static std::vector<std::shared_ptr<RVCategory>> categoriesWithKey(const QString& key);
    /// By decimal id.
    static const std::map<QString, REKEffectInfoPtr>& allEffects();
    /// Never null: an unknown id gives an empty description, whose id is 0.
    static REKEffectInfoPtr effectInfoWithEffectID(int effectID);
    /// The effects that Library/Configuration/relations.plist lists under the name.
    static std::vector<REKEffectInfoPtr> effectsWithCategory(const QString& name);
    /// Every effect of the list, whatever the system version.
    static std::vector<REKEffectInfoPtr> allEffectsForTest();

    explicit RVCategory(const QVariantMap& dictionary);
    /// Saves the items if they are the category's own and have changed since they were last read or written.
    ~RVCategory();
    RVCategory(const RVCategory&) = delete;
    RVCategory& operator=(const RVCategory&) = delete;

    const QString& name() const { return name_; }
    const QString& displayName() const { return displayName_; }
    const QString& icon() const { return icon_; }
    const QStringList& itemsID() const { return itemsID_; }
    void setItemsID(const QStringList& items) { itemsID_ = items; }

    bool containsItemWithID(int effectID) const;
    /// Appends the id unless it is there.
    void addItem(int effectID);
    void removeItem(int effectID);

    /// Appends the items of the category's Library file.
    void loadItems();
    bool saveItems();

private:
    QString itemsPath() const;

    QString name_;
    QString displayName_;
    QString icon_;
    QStringList itemsID_;
    bool itemsNeedSave_ = false;
    QStringList storedItems_;
};
