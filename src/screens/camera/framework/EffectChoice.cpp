#include "screens/camera/framework/EffectChoice.h"

#include "frame/RVConfiguration.h"
#include "render/RVCategory.h"

#include <QRandomGenerator>

namespace camera {
namespace {

RVCameraConfiguration& settings() {
    return RVConfiguration::instance().cameraConfiguration;
}

int indexIn(const QStringList& ids, int effectID) {
    const auto index = static_cast<int>(ids.indexOf(QString::number(effectID)));
    return index < 0 ? kNotFound : index;
}

}  // namespace

EffectChoice::EffectChoice(std::function<void(const REKEffectInfo&)> didChoose) : didChoose_(std::move(didChoose)) {}

void EffectChoice::load(const QString& categoriesKey) {
    categories_ = RVCategory::categoriesWithKey(categoriesKey);
    likedCategory_ = kNotFound;
    allEffectsID_.clear();
    for (int index = 0; index < std::ssize(categories_); ++index) {
        if (categoryAt(index)->name() == render::kFavouritesCategoryName)
            likedCategory_ = index;
        else
            allEffectsID_ += itemsOf(index);
    }
    currentEffectIndex_ = indexIn(allEffectsID_, settings().curEffectID());
}

void EffectChoice::step(int direction) {
    const auto count = static_cast<int>(allEffectsID_.size());
    if (count == 0)
        return;
    if (currentEffectIndex_ == kNotFound)
        currentEffectIndex_ = direction > 0 ? 0 : count - 1;
    else
        currentEffectIndex_ = (currentEffectIndex_ + count + direction) % count;
    choose(allEffectsID_[currentEffectIndex_].toInt());
}

void EffectChoice::randEffect() {
    if (!allEffectsID_.isEmpty())
        choose(allEffectsID_[QRandomGenerator::global()->bounded(allEffectsID_.size())].toInt());
}

void EffectChoice::clearEffect() {
    currentEffectIndex_ = 0;
    choose(render::kNoEffectID);
}

void EffectChoice::choose(int effectID) {
    const REKEffectInfoPtr effect = RVCategory::effectInfoWithEffectID(effectID);
    settings().setCurEffectID(static_cast<int>(effect->effectID));
    didChoose_(*effect);
}

std::shared_ptr<RVCategory> EffectChoice::categoryAt(int index) const {
    return index >= 0 && index < std::ssize(categories_) ? categories_[static_cast<size_t>(index)] : nullptr;
}

QStringList EffectChoice::itemsOf(int category) const {
    const auto found = categoryAt(category);
    return found ? found->itemsID() : QStringList();
}

std::shared_ptr<RVCategory> EffectChoice::selectViewCatergaryWithIndex(RVSelectView&, int category) {
    return categoryAt(category);
}

int EffectChoice::selectViewItemCountForCategory(RVSelectView&, int category) {
    return static_cast<int>(itemsOf(category).size());
}

std::optional<RVSelectViewItem> EffectChoice::selectViewItemForIndex(RVSelectView& picker, int index, int category) {
    const QString itemID = itemsOf(category).value(index);
    return itemID.isEmpty() ? std::nullopt : selectViewItemForItemIndex(picker, itemID.toInt());
}

std::optional<RVSelectViewItem> EffectChoice::selectViewItemForItemIndex(RVSelectView&, int itemID) {
    const auto& effects = RVCategory::allEffects();
    const auto found = effects.find(QString::number(itemID));
    if (found == effects.end())
        return std::nullopt;
    return RVSelectViewItem::itemWithEffectInfo(*found->second);
}

int EffectChoice::selectViewIndexWithID(RVSelectView&, int itemID, int category) {
    return indexIn(itemsOf(std::min(category, static_cast<int>(categories_.size()) - 1)), itemID);
}

int EffectChoice::selectViewCategoryIDOfItem(RVSelectView&, int itemID) {
    const auto found =
        std::ranges::find_if(categories_, [&](const auto& category) { return category->containsItemWithID(itemID); });
    return found == categories_.end() ? 0 : static_cast<int>(found - categories_.begin());
}

void EffectChoice::selectViewCategoryDidSelected(RVSelectView&, int category, RVSelectTarget) {
    if (const auto chosen = categoryAt(category))
        settings().effectCategoryName = chosen->name();
}

void EffectChoice::selectViewItemDidSelected(RVSelectView& picker, int index, int category, RVSelectTarget) {
    if (const auto item = selectViewItemForIndex(picker, index, category)) {
        choose(item->ID);
        picker.setCurItemID(item->ID);
        currentEffectIndex_ = indexIn(allEffectsID_, item->ID);
    }
}

void EffectChoice::selectViewItemDidLiked(RVSelectView&, int itemID, RVSelectTarget) {
    changeFavourites(&RVCategory::addItem, itemID);
}

void EffectChoice::selectViewItemDidUnliked(RVSelectView&, int itemID, RVSelectTarget) {
    changeFavourites(&RVCategory::removeItem, itemID);
}

void EffectChoice::changeFavourites(void (RVCategory::*change)(int), int effectID) {
    if (const auto favourites = categoryAt(likedCategory_)) {
        std::invoke(change, *favourites, effectID);
        favourites->saveItems();
    }
}

}  // namespace camera
