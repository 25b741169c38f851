#pragma once

#include "controls/RVCategorizedSelectView.h"
#include "screens/editor/Edits.h"

class RVToolBarAccessaryCell;
namespace editor {
class AdjustSlider;
class CategoryPicker;
}  // namespace editor

/// Hears what the user picks in the accessory bar.
class RVEditActionDelegate {
public:
    virtual ~RVEditActionDelegate() = default;

    virtual void doEnhance(editor::EnhanceMode mode) = 0;
    virtual void changeEffect(int effectID) = 0;
    virtual void changeFaceBeautifyEffect(int effectID) = 0;
    virtual void showCropView(RVCropViewType type) = 0;
    /// The delegate calls categoryAnimation() when the photo has come to rest.
    virtual void rotateFlipAction(editor::Turn action) = 0;
    /// It may hear the same values again.
    virtual void changeAdjust(const editor::Adjustments& values) = 0;
    /// Another category of the General tool has become current.
    virtual void toolBarUpdate() = 0;
    virtual void categoryBarDidOpenOrClose() = 0;
};

/// Offers the choices of the current tool in a row along its bottom edge, and remembers the choice made in each tool.
/// The rest of it is clear, and hands its touches to the photo below.
class RVToolBarAccessaryView : public ui::View,
                               public RVCategorizedSelectViewDataSource,
                               public RVCategorizedSelectViewDelegate {
public:
    RVToolBarAccessaryView(Weak<RVEditActionDelegate> delegate, Weak<ui::Responder> nextResponse);

    /// The row of another tool slides in.
    void setCurrentSelectedIndex(editor::Tool tool);
    /// Forgets every choice, and shows the first tool.
    void resetToolBar();

    editor::GeneralCategory curGeneralCategory() const { return choices_.generalCategory; }
    RVCropViewType currentCropType() const { return choices_.cropType; }
    bool isCategoryBarOpen() const;
    /// Unfolds the category list, if it was folded away for a flip.
    void categoryAnimation();

    void touchesBegan(const ui::Touches& touches) override { nextResponse_.notify(&Responder::touchesBegan, touches); }
    void touchesEnded(const ui::Touches& touches) override { nextResponse_.notify(&Responder::touchesEnded, touches); }
    void touchesCancelled(const ui::Touches& touches) override { touchesEnded(touches); }

private:
    struct Choices {
        editor::EnhanceMode enhanceMode = editor::EnhanceMode::None;
        int effectCategory = 0;
        int effectID = 0;
        int beautyIndex = 0;
        editor::GeneralCategory generalCategory = editor::GeneralCategory::Crop;
        RVCropViewType cropType = RVCropViewType::Original;
        editor::Turn rotateItem = editor::Turn::UndoAll;
        editor::AdjustKind adjustKind = editor::AdjustKind::None;
        editor::Adjustments sliderPositions;
    };
    struct Items {
        std::vector<RVSelectViewItemInfo> list;
        int current = kNotFound;
    };

    int selectViewItemCountForCategory(RVCategorizedSelectView&, int category) override;
    RVSelectViewItemInfo selectViewItemForIndex(RVCategorizedSelectView&, int index, int category) override;
    int selectViewIndexWithID(RVCategorizedSelectView&, int itemID, int category) override;
    void selectViewItemDidSelected(RVCategorizedSelectView&, int index, int category) override;

    Items items() const;
    void rebuildRow();
    std::shared_ptr<View> createEnhanceStrip();
    std::shared_ptr<View> createCategorySelectView();
    void createCategoryView();
    void createSlide();

    void modeAction(editor::EnhanceMode mode);
    void changeEditCategory(int position);
    void pickGeneralItem(int index);
    void rotateAction(editor::Turn action);

    Weak<RVEditActionDelegate> delegate_;
    Weak<ui::Responder> nextResponse_;
    std::optional<editor::Tool> tool_;
    Choices choices_;

    /// The enhance strip or the item strip.
    std::shared_ptr<View> row_;
    std::vector<std::shared_ptr<RVToolBarAccessaryCell>> enhanceCells_;
    std::shared_ptr<RVCategorizedSelectView> categorySelectView_;
    std::shared_ptr<editor::CategoryPicker> picker_;
    std::shared_ptr<editor::AdjustSlider> slider_;
};
