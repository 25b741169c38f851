#pragma once

#include "controls/RVGridView.h"
#include "platform/device/Hardware.h"
#include "screens/camera/RVSelectViewItem.h"
#include "screens/camera/board/RVSelectTarget.h"

#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

class RVCategory;
class RVSelectView;
class RVSVCell;

/// Categories are known by their index. Where there is no such index, the answer is kNotFound.
class RVSelectViewDataSource {
public:
    virtual int categeryCountOfSelectView(RVSelectView&) = 0;
    /// Null when out of range.
    virtual std::shared_ptr<RVCategory> selectViewCatergaryWithIndex(RVSelectView&, int category) = 0;
    virtual int selectViewItemCountForCategory(RVSelectView&, int category) = 0;
    virtual std::optional<RVSelectViewItem> selectViewItemForIndex(RVSelectView&, int index, int category) = 0;
    virtual std::optional<RVSelectViewItem> selectViewItemForItemIndex(RVSelectView&, int itemID) = 0;
    virtual int selectViewIndexWithID(RVSelectView&, int itemID, int category) = 0;
    /// The category to which the item belongs.
    virtual int selectViewCategoryIDOfItem(RVSelectView&, int itemID) = 0;
    virtual int selectViewLikedCategoryIDOfTarget(RVSelectView&, RVSelectTarget) = 0;

protected:
    ~RVSelectViewDataSource() = default;
};

class RVSelectViewDelegate {
public:
    virtual void selectViewCategoryDidSelected(RVSelectView&, int /*category*/, RVSelectTarget) {}
    /// An effect is reported when its cell's page has turned.
    virtual void selectViewItemDidSelected(RVSelectView&, int /*index*/, int /*category*/, RVSelectTarget) {}
    virtual void selectViewItemDidLiked(RVSelectView&, int /*itemID*/, RVSelectTarget) {}
    virtual void selectViewItemDidUnliked(RVSelectView&, int /*itemID*/, RVSelectTarget) {}

protected:
    ~RVSelectViewDelegate() = default;
};

/// The effect picker: a tab for each category, a strip of its items, and the like button. Targets other than effects
/// get the bare strip. Without a data source it is empty.
class RVSelectView : public ui::View, public RVGridViewDataSource, public RVGridViewDelegate {
public:
    explicit RVSelectView(const QRectF& frame);

    void setDelegate(Weak<RVSelectViewDelegate> delegate) { delegate_ = std::move(delegate); }
    /// Nothing is shown of it before the next setSelectTarget() or updateUI().
    void setDataSource(Weak<RVSelectViewDataSource> dataSource);

    RVSelectTarget selectTarget() const { return selectTarget_; }
    /// Rebuilds the tabs and the strip, also when the target stays the same.
    void setSelectTarget(RVSelectTarget target);

    /// None of these reloads the strip. The last two do nothing when no category fits.
    int currentCategory() const { return currentCategory_; }
    void setCurrentCategory(int category);
    void setCurCategoryWithCategaryName(const QString& name);
    void updateCategoryForSelectedItem();

    /// The item that is applied; 0 is none.
    int curItemID() const { return curItemID_; }
    void setCurItemID(int itemID);

    /// Reloads the strip, and selects and shows the applied item.
    void updateUI();

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated);

protected:
    void layoutSubviews() override;

private:
    int numOfGridViewItem(RVGridView&) override { return itemCount(currentCategory_); }
    QSizeF sizeOfGridViewItem(RVGridView&) override;
    double marginOfCell(RVGridView&) override;
    std::shared_ptr<RVGridViewCell> gridViewCellForIndex(RVGridView& strip, int index) override;
    bool gridViewDidSelectCell(RVGridView& strip, RVGridViewCell& cell, int index) override;

    template <typename Result, typename... Parameters>
    Result ask(Result fallback, Result (RVSelectViewDataSource::*question)(RVSelectView&, Parameters...),
               std::type_identity_t<Parameters>... arguments);
    int categoryCount();
    int itemCount(int category);
    int indexOfCurItem(int category);
    std::optional<RVSelectViewItem> curItem();
    bool showsEffects() const { return selectTarget_ == RVSelectTarget::Effects; }
    bool showsFavourites() const { return currentCategory_ == likedCategory_; }

    void createCategoryView();
    void changeCategory(int category);
    void updateEmptyLabel();
    void updateLikeButton();
    void showFlipAnim(RVSVCell& cell, int index);
    void likeAction();
    void showFlyAnim(bool like);
    QPointF tabCenter(int category) const;
    QPointF selectedCellCenter();

    Weak<RVSelectViewDelegate> delegate_;
    Weak<RVSelectViewDataSource> dataSource_;
    std::shared_ptr<ui::View> shelf_;
    std::vector<std::shared_ptr<ui::Button>> tabs_;
    std::shared_ptr<RVGridView> strip_;
    std::shared_ptr<ui::Button> likeButton_;
    std::shared_ptr<ui::Label> emptyLabel_;
    std::shared_ptr<ui::ImageView> flyingIcon_;
    RVSelectTarget selectTarget_ = RVSelectTarget::None;
    int currentCategory_ = 0;
    int likedCategory_ = kNotFound;
    int curItemID_ = 0;
    /// Counts the taps on cells: of several pages that turn at once, only the last one is reported.
    unsigned lastChoice_ = 0;
};
