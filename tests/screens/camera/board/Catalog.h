#pragma once

#include "render/RVCategory.h"
#include "screens/camera/board/RVSelectView.h"

namespace test {

/// Serves a picker with the camera's effects, and applies and likes what it is told to.
class Catalog : public base::Object, public RVSelectViewDataSource, public RVSelectViewDelegate {
public:
    void serve(RVSelectView& picker) {
        picker.setDataSource(this);
        picker.setDelegate(this);
    }
    int effectAt(int category, int index) const { return categories[category]->itemsID()[index].toInt(); }
    QString nameAt(int category, int index) const {
        return RVCategory::effectInfoWithEffectID(effectAt(category, index))->displayName;
    }
    int favourites() const {
        return static_cast<int>(std::ranges::find(categories, render::kFavouritesCategoryName, &RVCategory::name) -
                                categories.begin());
    }

    std::vector<std::shared_ptr<RVCategory>> categories =
        RVCategory::categoriesWithKey(render::kCommonCaptureCategoriesKey);
    std::vector<int> applied;

private:
    int categeryCountOfSelectView(RVSelectView&) override { return static_cast<int>(categories.size()); }
    std::shared_ptr<RVCategory> selectViewCatergaryWithIndex(RVSelectView&, int category) override {
        return categories[category];
    }
    int selectViewItemCountForCategory(RVSelectView&, int category) override {
        return static_cast<int>(categories[category]->itemsID().size());
    }
    std::optional<RVSelectViewItem> selectViewItemForIndex(RVSelectView& picker, int index, int category) override {
        return selectViewItemForItemIndex(picker, effectAt(category, index));
    }
    std::optional<RVSelectViewItem> selectViewItemForItemIndex(RVSelectView&, int itemID) override {
        return RVSelectViewItem::itemWithEffectInfo(*RVCategory::effectInfoWithEffectID(itemID));
    }
    int selectViewIndexWithID(RVSelectView&, int itemID, int category) override {
        const qsizetype index = categories[category]->itemsID().indexOf(QString::number(itemID));
        return index < 0 ? kNotFound : static_cast<int>(index);
    }
    int selectViewCategoryIDOfItem(RVSelectView&, int itemID) override {
        const auto holdsIt = [&](const auto& category) { return category->containsItemWithID(itemID); };
        return static_cast<int>(std::ranges::find_if(categories, holdsIt) - categories.begin());
    }
    int selectViewLikedCategoryIDOfTarget(RVSelectView&, RVSelectTarget) override { return favourites(); }

    void selectViewItemDidSelected(RVSelectView& picker, int index, int category, RVSelectTarget) override {
        picker.setCurItemID(applied.emplace_back(effectAt(category, index)));
    }
    void selectViewItemDidLiked(RVSelectView&, int itemID, RVSelectTarget) override {
        categories[favourites()]->addItem(itemID);
    }
    void selectViewItemDidUnliked(RVSelectView&, int itemID, RVSelectTarget) override {
        categories[favourites()]->removeItem(itemID);
    }
};

}  // namespace test
