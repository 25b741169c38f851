#pragma once

#include "screens/camera/board/RVSelectView.h"

struct REKEffectInfo;

namespace camera {

/// The effects that a mode offers, and the ways of choosing among them: the picker, stepping, chance and clearing.
/// A choice goes into the settings and then to the owner. It offers nothing until it is loaded.
class EffectChoice : public base::Object, public RVSelectViewDataSource, public RVSelectViewDelegate {
public:
    explicit EffectChoice(std::function<void(const REKEffectInfo&)> didChoose);

    /// Takes a key of the bundle's category list.
    void load(const QString& categoriesKey);

    /// These go round all categories but the favourites. From an effect that is in none, they go to either end.
    void nextEffect() { step(1); }
    void preEffect() { step(-1); }
    /// The next step still starts from the effect that was chosen before.
    void randEffect();
    void clearEffect();

private:
    int categeryCountOfSelectView(RVSelectView&) override { return static_cast<int>(categories_.size()); }
    std::shared_ptr<RVCategory> selectViewCatergaryWithIndex(RVSelectView&, int category) override;
    int selectViewItemCountForCategory(RVSelectView&, int category) override;
    std::optional<RVSelectViewItem> selectViewItemForIndex(RVSelectView& picker, int index, int category) override;
    std::optional<RVSelectViewItem> selectViewItemForItemIndex(RVSelectView&, int itemID) override;
    int selectViewIndexWithID(RVSelectView&, int itemID, int category) override;
    int selectViewCategoryIDOfItem(RVSelectView&, int itemID) override;
    int selectViewLikedCategoryIDOfTarget(RVSelectView&, RVSelectTarget) override { return likedCategory_; }

    void selectViewCategoryDidSelected(RVSelectView&, int category, RVSelectTarget) override;
    void selectViewItemDidSelected(RVSelectView& picker, int index, int category, RVSelectTarget) override;
    void selectViewItemDidLiked(RVSelectView&, int itemID, RVSelectTarget) override;
    void selectViewItemDidUnliked(RVSelectView&, int itemID, RVSelectTarget) override;

    /// Null, and no items, for an index that is out of range.
    std::shared_ptr<RVCategory> categoryAt(int index) const;
    QStringList itemsOf(int category) const;
    void step(int direction);
    void choose(int effectID);
    void changeFavourites(void (RVCategory::*change)(int), int effectID);

    std::function<void(const REKEffectInfo&)> didChoose_;
    std::vector<std::shared_ptr<RVCategory>> categories_;
    int likedCategory_ = kNotFound;
    QStringList allEffectsID_;
    int currentEffectIndex_ = kNotFound;
};

}  // namespace camera
