#include "screens/collage/RVStitchEditView.h"

#include "collage/RVStitchResMgr.h"
#include "common/ImageTools.h"
#include "frame/RVStitchConfiguration.h"
#include "platform/base/Localization.h"
#include "screens/collage/StackedButton.h"

namespace {

using Category = RVStitchEditView::Category;
using Mode = RVStitchConfiguration::Mode;
using Tab = RVStitchEditView::Tab;

constexpr double kTabBarHeight = 60;
constexpr QSizeF kTabSize{120, 45};
constexpr double kTabCap = 5;
constexpr QColor kCurrentTabColor{76, 170, 255};
/// The height of the strip, and the side of a category's button.
constexpr double kStripHeight = 100;
constexpr double kColumnCap = 20;
constexpr double kDoneSide = 30;
constexpr double kSelectionCap = 9;
constexpr double kSwatchRadius = 5;
constexpr QSizeF kSliderSize{250, 30};
constexpr double kSliderTop = 40;

/// In the order of the enumerations.
constexpr const char* kTabTitles[] = {"Layout", "Aspect Ratio", "Background", "Border"};
constexpr struct {
    const char* title;
    const char* icon;
} kCategories[] = {
    {"Decorative Border", "frame_style"}, {"Shading", "frame_pattern"}, {"Background Color", "frame_color"}};

std::vector<Tab> tabsOf(const RVStitchConfiguration& record) {
    using enum RVStitchEditView::Tab;
    if (record.stitchMode == Mode::Joined)
        return {Background, Border};
    if (record.stitchMode == Mode::Free)
        return {Layout, Background, Border};
    if (record.stitchItemArray().size() < 2)
        return {AspectRatio, Background, Border};
    return {Layout, AspectRatio, Background, Border};
}

std::vector<Category> categoriesOf(Mode mode) {
    using enum RVStitchEditView::Category;
    if (mode == Mode::Joined)
        return {Pattern, Color};
    return mode == Mode::Free ? std::vector<Category>() : std::vector{Frame, Pattern, Color};
}

void showCategory(collage::StackedButton& button, Category category) {
    button.setFont(ui::font(14));
    button.show(kCategories[int(category)].icon, kCategories[int(category)].title);
}

RVSelectViewItemInfo itemOf(const RVStitchRes& resource) {
    return {.displayName = {}, .icon = resource.icon, .onIcon = resource.onIcon()};
}

template <typename Resource>
std::vector<RVSelectViewItemInfo> itemsOf(const std::vector<Resource>& resources) {
    std::vector<RVSelectViewItemInfo> items;
    std::ranges::transform(resources, std::back_inserter(items), itemOf);
    return items;
}

/// `layoutAt` is one of the two lookups of layouts.
std::vector<RVSelectViewItemInfo> layoutItems(auto layoutAt, int photoCount) {
    std::vector<RVSelectViewItemInfo> items;
    while (const auto layout = layoutAt(photoCount, int(items.size())))
        items.push_back(itemOf(*layout));
    return items;
}

/// A picture that keeps touches from what lies behind it.
std::shared_ptr<ui::View> addBar(ui::View& parent, const QRectF& frame, const image::Image& picture) {
    const auto bar = parent.add<ui::ImageView>(frame, picture);
    bar->setUserInteractionEnabled(true);
    return bar;
}

}  // namespace

RVStitchEditView::RVStitchEditView(const QRectF& frame, const RVStitchConfiguration& record,
                                   const RVCollageConfig& config, Weak<RVStitchEditTarget> target)
    : View(frame), record_(record), target_(std::move(target)) {
    const auto finish = [this] { editIsDone(); };
    add<ui::Control>(bounds())->on(ui::Control::kTouchDown, this, finish);

    const std::vector<Tab> tabs = tabsOf(record);
    createTabs(tabs);
    const double stripTop = height() - kTabBarHeight - kStripHeight + 1;
    contentBar_ = addBar(*this, {0, stripTop, width(), kStripHeight}, rvImageNamed("stitchEditBg.png"));
    editSelectView_ = contentBar_->add<RVCategorizedSelectView>(contentBar_->bounds());
    editSelectView_->setItemOnFrameImage(rvImageNamed("EffectSelect.png").stretchable(kSelectionCap, kSelectionCap));
    editSelectView_->setDataSource(this);
    editSelectView_->setDelegate(this);
    createSliders(config);

    const auto done = add<ui::Button>(QRectF(width() - kDoneSide, stripTop - kDoneSide, kDoneSide, kDoneSide));
    done->setImage(rvImageNamed("stitchEditDone.png"));
    done->onTap(this, finish);

    createCategoryView(categoriesOf(record.stitchMode));
    setCurEditMode(tabs.front());
}

void RVStitchEditView::createTabs(const std::vector<Tab>& tabs) {
    const auto bar = addBar(*this, {0, height() - kTabBarHeight, width(), kTabBarHeight}, rvImageNamed("BottomBG.png"));
    QRectF place({(width() - kTabSize.width() * double(tabs.size())) / 2, (kTabBarHeight - kTabSize.height()) / 2},
                 kTabSize);
    for (const Tab tab : tabs) {
        const auto button = bar->add<ui::Button>(place);
        const QString part = tab == tabs.front() ? "Left" : tab == tabs.back() ? "Right" : "Center";
        collage::setBackgrounds(*button, "stitchEditTab" + part, kTabCap);
        button->setFont(ui::boldFont(15));
        button->setTitle(localized(kTabTitles[int(tab)]));
        button->setTitleColor(kCurrentTabColor, ui::Button::kDisabled);
        button->onTap(this, [this, tab] { setCurEditMode(tab); });
        tabButtons_[tab] = button;
        place.translate(place.width(), 0);
    }
}

void RVStitchEditView::createSliders(const RVCollageConfig& config) {
    editSliderView_ = contentBar_->add<ui::View>(contentBar_->bounds());
    addSlider("Space", {20, 15}, config.padding(), RVCollageConfig::kMaxPadding, &RVStitchEditTarget::setPadding);
    addSlider("Round Corner", {384, 10}, config.cellRadius(), RVCollageConfig::kMaxCellRadius,
              &RVStitchEditTarget::setRadius);
}

void RVStitchEditView::addSlider(const QString& title, QPointF titleOrigin, double value, double maximum,
                                 void (RVStitchEditTarget::*change)(double)) {
    editSliderView_->add<ui::Label>(QRectF(titleOrigin, kSliderSize), localized(title))->setFont(ui::boldFont(14));
    ui::Slider* slider = editSliderView_->add<ui::Slider>(QRectF({titleOrigin.x(), kSliderTop}, kSliderSize)).get();
    slider->setThumbImage(rvImageNamed("pvThumb.png"));
    slider->setTrackImages(rvImageNamed("borderOn_bg.png"), rvImageNamed("border_bg.png"));
    slider->setRange(0, maximum);
    slider->setValue(value);
    slider->on(ui::Control::kValueChanged, this, [this, slider, change] { target_.notify(change, slider->value()); });
}

void RVStitchEditView::createCategoryView(const std::vector<Category>& categories) {
    categoryBtn_ = contentBar_->add<collage::StackedButton>(QRectF(0, 0, kStripHeight, kStripHeight));
    categoryBtn_->setBackgroundImage(rvImageNamed("stitchEditCategoryBg.png"));
    categoryBtn_->onTap(this, [this] { showCategoryBar(true); });

    const double length = kStripHeight * double(categories.size()) + kColumnCap;
    bgEditCategoryBar_ = addBar(*this, {0, height() - kTabBarHeight - length, kStripHeight, length},
                                rvImageNamed("editCataOpenBg.png").stretchable(0, kColumnCap));
    bgEditCategoryBar_->add<ui::Control>(QRectF(0, 0, kStripHeight, kColumnCap))->onTap(this, [this] {
        showCategoryBar(false);
    });
    QRectF place(0, length, kStripHeight, kStripHeight);
    for (const Category category : categories) {
        place.translate(0, -kStripHeight);
        const auto button = bgEditCategoryBar_->add<collage::StackedButton>(place);
        showCategory(*button, category);
        button->onTap(this, [this, category] { changeBGEditCategory(category); });
        categoryButtons_[category] = button;
    }
    if (!categories.empty())
        category_ = categories.front();
}

void RVStitchEditView::setCurEditMode(Tab tab) {
    tab_ = tab;
    for (const auto& [other, button] : tabButtons_)
        button->setEnabled(other != tab);
    showCategoryBar(false);
    editSelectView_->setFrame(contentBar_->bounds().adjusted(showsCategories() ? kStripHeight : 0, 0, 0, 0));
    updateUI();
}

void RVStitchEditView::showCategoryBar(bool shown) {
    showCategory(*categoryBtn_, category_);
    categoryBtn_->setHidden(shown || !showsCategories());
    bgEditCategoryBar_->setHidden(!shown);
}

void RVStitchEditView::changeBGEditCategory(Category category) {
    if (std::exchange(category_, category) == category)
        showCategoryBar(false);
    else
        updateUI();
}

void RVStitchEditView::updateUI() {
    for (const auto& [category, button] : categoryButtons_)
        button->setSelected(category == category_);
    editSliderView_->setHidden(tab_ != Tab::Border);
    editSelectView_->setHidden(tab_ == Tab::Border);

    choices_ = currentChoices();
    editSelectView_->setIconCornerRadius(showsCategories() && category_ != Category::Frame ? kSwatchRadius : 0);
    editSelectView_->setCurItemID(choices_.current);
    editSelectView_->grid().setContentOffset({});
    editSelectView_->internalInit();
}

RVStitchEditView::Choices RVStitchEditView::currentChoices() const {
    const RVTemplateCollageConfig& grid = record_.templateCollageConfig;
    const RVFreePuzzleConfig& loose = record_.freePuzzleConfig;
    switch (tab_) {
    case Tab::Layout:
        if (record_.stitchMode == Mode::Free)
            return {layoutItems(RVStitchResMgr::getFreeLayoutRes, loose.count()), loose.layoutID,
                    &RVStitchEditTarget::selectLayout};
        return {layoutItems(RVStitchResMgr::getLayoutRes, grid.count()), grid.layoutID,
                &RVStitchEditTarget::selectLayout};
    case Tab::AspectRatio:
        return {itemsOf(RVStitchResMgr::resources().sizes), grid.sizeID, &RVStitchEditTarget::selectSize};
    case Tab::Background: return backgroundChoices();
    case Tab::Border: break;
    }
    return {};
}

RVStitchEditView::Choices RVStitchEditView::backgroundChoices() const {
    const collage::Resources& resources = RVStitchResMgr::resources();
    if (record_.stitchMode == Mode::Free)
        return {itemsOf(resources.puzzleBackgrounds), record_.freePuzzleConfig.bgID, &RVStitchEditTarget::selectBG};

    const collage::Background& now = record_.stitchMode == Mode::Joined ? record_.freeStitchConfig.background
                                                                        : record_.templateCollageConfig.background;
    switch (category_) {
    case Category::Frame: return {itemsOf(resources.frames), now.frameID, &RVStitchEditTarget::selectBGFrame};
    case Category::Pattern: return {itemsOf(resources.patterns), now.patternID, &RVStitchEditTarget::selectBGPattern};
    case Category::Color: break;
    }
    return {itemsOf(resources.colors), now.colorID, &RVStitchEditTarget::selectBGColor};
}

RVSelectViewItemInfo RVStitchEditView::selectViewItemForIndex(RVCategorizedSelectView&, int index, int) {
    return choices_.items.at(index);
}

void RVStitchEditView::selectViewItemDidSelected(RVCategorizedSelectView&, int index, int) {
    target_.notify(choices_.select, index);
}
