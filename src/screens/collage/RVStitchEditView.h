#pragma once

#include "controls/RVCategorizedSelectView.h"
#include "platform/ui/Slider.h"
#include "screens/collage/RVStitchEditTarget.h"

class RVCollageConfig;
class RVStitchConfiguration;
namespace collage {
class StackedButton;
}

/// The edit panel, which covers the screen and shows only along its bottom: tabs, and over them a strip of choices or
/// two sliders. Each choice goes straight to the target.
class RVStitchEditView : public ui::View,
                         public RVCategorizedSelectViewDataSource,
                         public RVCategorizedSelectViewDelegate {
public:
    /// It has the tabs of the record's kind of collage, whose state is `config`, and opens the first.
    RVStitchEditView(const QRectF& frame, const RVStitchConfiguration& record, const RVCollageConfig& config,
                     Weak<RVStitchEditTarget> target);

    /// The done button was tapped, or anything above the panel's bars.
    base::Signal<> editIsDone;

    enum class Tab { Layout, AspectRatio, Background, Border };
    enum class Category { Frame, Pattern, Color };

private:
    /// What the strip lists.
    struct Choices {
        std::vector<RVSelectViewItemInfo> items;
        int current = 0;
        void (RVStitchEditTarget::*select)(int) = nullptr;
    };

    void createTabs(const std::vector<Tab>& tabs);
    void createSliders(const RVCollageConfig& config);
    void addSlider(const QString& title, QPointF titleOrigin, double value, double maximum,
                   void (RVStitchEditTarget::*change)(double));
    void createCategoryView(const std::vector<Category>& categories);

    void setCurEditMode(Tab tab);
    void changeBGEditCategory(Category category);
    void showCategoryBar(bool shown);
    bool showsCategories() const { return tab_ == Tab::Background && !categoryButtons_.empty(); }
    Choices currentChoices() const;
    Choices backgroundChoices() const;
    void updateUI();

    int selectViewItemCountForCategory(RVCategorizedSelectView&, int) override { return int(choices_.items.size()); }
    RVSelectViewItemInfo selectViewItemForIndex(RVCategorizedSelectView&, int index, int) override;
    int selectViewIndexWithID(RVCategorizedSelectView&, int itemID, int) override { return itemID; }
    void selectViewItemDidSelected(RVCategorizedSelectView&, int index, int) override;

    const RVStitchConfiguration& record_;
    Weak<RVStitchEditTarget> target_;
    Tab tab_ = Tab::Layout;
    Category category_ = Category::Frame;
    Choices choices_;

    std::map<Tab, std::shared_ptr<ui::Button>> tabButtons_;
    std::shared_ptr<ui::View> contentBar_;
    std::shared_ptr<RVCategorizedSelectView> editSelectView_;
    std::shared_ptr<ui::View> editSliderView_;
    std::shared_ptr<collage::StackedButton> categoryBtn_;
    std::shared_ptr<ui::View> bgEditCategoryBar_;
    std::map<Category, std::shared_ptr<ui::Button>> categoryButtons_;
};
