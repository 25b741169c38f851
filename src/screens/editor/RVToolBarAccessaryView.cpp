#include "screens/editor/RVToolBarAccessaryView.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/ui/ScrollView.h"
#include "screens/editor/AdjustSlider.h"
#include "screens/editor/CategoryPicker.h"
#include "screens/editor/Layout.h"
#include "screens/editor/RVEditResource.h"
#include "screens/editor/RVToolBarAccessaryCell.h"
#include "screens/editor/Usage.h"

using namespace editor;

namespace {

struct EnhanceLook {
    QString icon;
    QString title;
};
/// By enhance mode.
const EnhanceLook kEnhanceLooks[] = {{"orgEnhance", "Original_"},
                                     {"effectEnhance", "Auto"},
                                     {"enhanceLight", "Light"},
                                     {"enhanceWeight", "Weight"},
                                     {"enhanceBright", "Brightness"}};

constexpr double kSlideInDuration = 0.2;
constexpr double kSelectionCap = 9;
constexpr double kIconRadius = 5;
constexpr double kItemTitleSize = 14;
constexpr QColor kItemTitleBackground{0, 0, 0, 178};

template <typename Record>
std::vector<RVSelectViewItemInfo> asItems(const std::vector<Record>& records) {
    return {records.begin(), records.end()};
}

template <typename T>
void discard(std::shared_ptr<T>& view) {
    if (view)
        std::exchange(view, nullptr)->removeFromSuperview();
}

}  // namespace

RVToolBarAccessaryView::RVToolBarAccessaryView(Weak<RVEditActionDelegate> delegate, Weak<ui::Responder> nextResponse)
    : View(kAccessoryBar), delegate_(std::move(delegate)), nextResponse_(std::move(nextResponse)) {
    setClipsToBounds(true);
    add<ui::ImageView>(kRow, rvImageNamed("stitchEditBg.png"));
}

void RVToolBarAccessaryView::setCurrentSelectedIndex(Tool tool) {
    if (std::exchange(tool_, tool) == tool)
        return;
    rebuildRow();
    const QPointF place = row_->center();
    row_->setCenter(place + QPointF(0, kRowHeight));
    ui::animate(kSlideInDuration, [&] { row_->setCenter(place); });
}

void RVToolBarAccessaryView::resetToolBar() {
    choices_ = {};
    tool_ = Tool::Enhance;
    rebuildRow();
}

bool RVToolBarAccessaryView::isCategoryBarOpen() const {
    return picker_ && picker_->isOpen();
}

void RVToolBarAccessaryView::categoryAnimation() {
    if (picker_)
        picker_->expand();
}

void RVToolBarAccessaryView::rebuildRow() {
    discard(row_);
    discard(picker_);
    enhanceCells_.clear();
    categorySelectView_ = nullptr;
    if (tool_ == Tool::Effect || tool_ == Tool::General)
        createCategoryView();
    row_ = tool_ == Tool::Enhance ? createEnhanceStrip() : createCategorySelectView();
    createSlide();
}

std::shared_ptr<ui::View> RVToolBarAccessaryView::createEnhanceStrip() {
    const auto strip = add<ui::ScrollView>(kRow);
    for (int index = 0; index < std::ssize(kEnhanceLooks); ++index) {
        const auto& [icon, title] = kEnhanceLooks[index];
        const auto cell =
            strip->add<RVToolBarAccessaryCell>(QRectF(index * kRowHeight, 0, kRowHeight, kRowHeight), localized(title),
                                               rvImageNamed(icon + ".png"), rvImageNamed(icon + "On.png"));
        cell->setSelected(EnhanceMode(index) == choices_.enhanceMode);
        cell->onTap(this, [this, index] { modeAction(EnhanceMode(index)); });
        enhanceCells_.push_back(cell);
    }
    return strip;
}

std::shared_ptr<ui::View> RVToolBarAccessaryView::createCategorySelectView() {
    categorySelectView_ = add<RVCategorizedSelectView>(kRow.adjusted(picker_ ? kRowHeight : 0, 0, 0, 0));
    RVCategorizedSelectView& strip = *categorySelectView_;
    if (tool_ != Tool::General) {
        strip.setItemOnFrameImage(rvImageNamed("EffectSelect.png").stretchable(kSelectionCap, kSelectionCap));
        strip.setBgColorForCellTitle(kItemTitleBackground);
    }
    strip.setIconCornerRadius(kIconRadius);
    strip.setCellTitleFont(ui::font(kItemTitleSize));
    strip.setDataSource(this);
    strip.setDelegate(this);
    strip.internalInit();
    return categorySelectView_;
}

void RVToolBarAccessaryView::createCategoryView() {
    const RVEditResource& resource = RVEditResource::instance();
    picker_ = tool_ == Tool::Effect
                  ? add<CategoryPicker>(asItems(resource.effectCategories), choices_.effectCategory)
                  : add<CategoryPicker>(resource.general, int(choices_.generalCategory) - int(GeneralCategory::Crop));
    picker_->picked.connect(this, [this](int position) { changeEditCategory(position); });
    picker_->openedOrClosed.connect(this, [this] {
        if (slider_)
            slider_->setEndLabelsHidden(isCategoryBarOpen());
        delegate_.notify(&RVEditActionDelegate::categoryBarDidOpenOrClose);
    });
}

void RVToolBarAccessaryView::createSlide() {
    discard(slider_);
    if (tool_ != Tool::General || choices_.generalCategory != GeneralCategory::Adjust ||
        choices_.adjustKind == AdjustKind::None)
        return;
    picker_->setOpen(false);
    slider_ = add<AdjustSlider>(choices_.adjustKind, choices_.sliderPositions);
    slider_->changed.connect(this, [this, slider = slider_.get()] {
        choices_.sliderPositions = slider->positions();
        delegate_.notify(&RVEditActionDelegate::changeAdjust, adjustmentsAt(choices_.sliderPositions));
    });
}

RVToolBarAccessaryView::Items RVToolBarAccessaryView::items() const {
    const RVEditResource& resource = RVEditResource::instance();
    if (tool_ == Tool::Beauty)
        return {asItems(resource.beauty), choices_.beautyIndex};
    if (tool_ == Tool::Effect && !resource.effectCategories.empty()) {
        const RVEditEffectRes& category = resource.effectCategories.at(choices_.effectCategory);
        return {asItems(category.effectArray), category.getEffectIndex(choices_.effectID)};
    }
    if (tool_ == Tool::General) {
        switch (choices_.generalCategory) {
        case GeneralCategory::Crop: return {resource.crop, int(choices_.cropType)};
        case GeneralCategory::Rotate: return {resource.rotate, int(choices_.rotateItem)};
        case GeneralCategory::Adjust: return {resource.adjust, int(choices_.adjustKind)};
        }
    }
    return {};
}

int RVToolBarAccessaryView::selectViewItemCountForCategory(RVCategorizedSelectView&, int) {
    return int(items().list.size());
}

RVSelectViewItemInfo RVToolBarAccessaryView::selectViewItemForIndex(RVCategorizedSelectView&, int index, int) {
    return items().list.at(index);
}

int RVToolBarAccessaryView::selectViewIndexWithID(RVCategorizedSelectView&, int, int) {
    return items().current;
}

void RVToolBarAccessaryView::selectViewItemDidSelected(RVCategorizedSelectView&, int index, int) {
    const RVEditResource& resource = RVEditResource::instance();
    if (tool_ == Tool::Effect) {
        const RMKEffectInfoRes& effect = resource.effectCategories.at(choices_.effectCategory).effectArray.at(index);
        choices_.effectID = effect.effectID;
        usage::logEffect(choices_.effectCategory, effect.displayName);
        delegate_.notify(&RVEditActionDelegate::changeEffect, effect.effectID);
    } else if (tool_ == Tool::Beauty) {
        const RMKEffectInfoRes& effect = resource.beauty.at(index).effectInfo;
        choices_.beautyIndex = index;
        usage::logBeauty(effect.displayName);
        delegate_.notify(&RVEditActionDelegate::changeFaceBeautifyEffect, effect.effectID);
    } else {
        pickGeneralItem(index);
    }
}

void RVToolBarAccessaryView::modeAction(EnhanceMode mode) {
    if (mode == choices_.enhanceMode)
        return;
    enhanceCells_[std::size_t(choices_.enhanceMode)]->setSelected(false);
    enhanceCells_[std::size_t(mode)]->setSelected(true);
    choices_.enhanceMode = mode;
    base::logInfo("change enhance to %@", int(mode));
    usage::logEnhance(mode);
    delegate_.notify(&RVEditActionDelegate::doEnhance, mode);
}

void RVToolBarAccessaryView::changeEditCategory(int position) {
    if (tool_ == Tool::Effect)
        choices_.effectCategory = position;
    else
        choices_.generalCategory = GeneralCategory(int(GeneralCategory::Crop) + position);
    categorySelectView_->updateUI();
    createSlide();
    if (tool_ == Tool::General)
        delegate_.notify(&RVEditActionDelegate::toolBarUpdate);
}

void RVToolBarAccessaryView::pickGeneralItem(int index) {
    usage::logGeneral(choices_.generalCategory, index);
    switch (choices_.generalCategory) {
    case GeneralCategory::Crop:
        choices_.cropType = RVCropViewType(index);
        delegate_.notify(&RVEditActionDelegate::showCropView, choices_.cropType);
        break;
    case GeneralCategory::Rotate:
        choices_.rotateItem = Turn(index);
        rotateAction(choices_.rotateItem);
        break;
    case GeneralCategory::Adjust:
        choices_.adjustKind = AdjustKind(index);
        createSlide();
        if (choices_.adjustKind == AdjustKind::None) {
            choices_.sliderPositions = {};
            delegate_.notify(&RVEditActionDelegate::changeAdjust, Adjustments());
        }
        break;
    }
}

void RVToolBarAccessaryView::rotateAction(Turn action) {
    if (!isCategoryBarOpen() || (action != Turn::Mirror && action != Turn::Flip))
        return delegate_.notify(&RVEditActionDelegate::rotateFlipAction, action);
    // Until the flip has been sent, the user must not get to the crop tool, whose frame would not flip along.
    setUserInteractionEnabled(false);
    picker_->collapse(base::tied(this, [this, action](bool) {
        setUserInteractionEnabled(true);
        delegate_.notify(&RVEditActionDelegate::rotateFlipAction, action);
    }));
}
