#pragma once

#include "controls/RVGridView.h"
#include "platform/ui/Button.h"

class RVCategorizedSelectView;

/// What the strip shows of an item or a category.
struct RVSelectViewItemInfo {
    int index = 0;
    /// A key of the string tables.
    QString displayName;
    /// Pictures of the bundle. The one for the selected state may be empty.
    QString icon;
    QString onIcon;
};

class RVCategorizedSelectViewDataSource {
public:
    virtual ~RVCategorizedSelectViewDataSource() = default;

    virtual int selectViewItemCountForCategory(RVCategorizedSelectView&, int category) = 0;
    virtual RVSelectViewItemInfo selectViewItemForIndex(RVCategorizedSelectView&, int index, int category) = 0;
    /// The position of an item, or kNotFound.
    virtual int selectViewIndexWithID(RVCategorizedSelectView&, int itemID, int category) = 0;

    /// With more than one, the strip has a category button and bar of its own.
    virtual int categeryCountOfSelectView(RVCategorizedSelectView&) { return 1; }
    virtual RVSelectViewItemInfo selectViewCatergaryWithIndex(RVCategorizedSelectView&, int) { return {}; }
};

class RVCategorizedSelectViewDelegate {
public:
    virtual ~RVCategorizedSelectViewDelegate() = default;

    virtual void selectViewCategoryDidSelected(RVCategorizedSelectView&, int /*category*/) {}
    virtual void selectViewItemDidSelected(RVCategorizedSelectView&, int /*index*/, int /*category*/) {}
};

/// A strip of the titled icons of one category, of which one is the current item.
class RVCategorizedSelectView : public ui::View, public RVGridViewDataSource, public RVGridViewDelegate {
public:
    explicit RVCategorizedSelectView(const QRectF& frame);

    void setDataSource(Weak<RVCategorizedSelectViewDataSource> source) { source_ = std::move(source); }
    void setDelegate(Weak<RVCategorizedSelectViewDelegate> delegate) { delegate_ = std::move(delegate); }

    /// These show from the next reload.
    void setIconCornerRadius(double radius) { style_.cornerRadius = radius; }
    void setCellTitleFont(const QFont& font) { style_.font = font; }
    void setItemOnFrameImage(image::Image frame) { style_.onFrame = std::move(frame); }
    void setBgColorForCellTitle(const QColor& color) { style_.titleBackground = color; }

    /// Builds the category button and bar, if there are to be any, and reloads.
    void internalInit();
    /// Reloads the items and shows the current one.
    void updateUI();

    /// Neither reloads.
    int currentCategory() const { return category_; }
    void setCurrentCategory(int category);
    void setCurItemID(int id) { itemID_ = id; }
    /// The position last tapped.
    int currentIndex() const { return index_; }

    /// Neither tells the delegate.
    void scrollToCurrentItem();
    void scrollToIndex0() { showSelected(0); }

    RVGridView& grid() const { return *grid_; }

    int numOfGridViewItem(RVGridView&) override;
    QSizeF sizeOfGridViewItem(RVGridView&) override;
    std::shared_ptr<RVGridViewCell> gridViewCellForIndex(RVGridView&, int index) override;
    bool gridViewDidSelectCell(RVGridView&, RVGridViewCell&, int index) override;

private:
    class Cell;
    struct CellStyle {
        double cornerRadius = 0;
        QFont font = ui::font(11);
        image::Image onFrame;
        QColor titleBackground = Qt::transparent;
    };

    void showSelected(int index);
    void showCategoryBar(bool shown);
    void chooseCategory(int category);

    Weak<RVCategorizedSelectViewDataSource> source_;
    Weak<RVCategorizedSelectViewDelegate> delegate_;
    CellStyle style_;
    int category_ = 0;
    int itemID_ = 0;
    int index_ = 0;
    std::shared_ptr<RVGridView> grid_;
    std::shared_ptr<ui::Button> categoryButton_;
    std::shared_ptr<ui::View> categoryBar_;
};
