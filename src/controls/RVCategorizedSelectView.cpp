#include "controls/RVCategorizedSelectView.h"

#include "platform/base/Localization.h"
#include "platform/image/Palette.h"

namespace {

constexpr QSizeF kCellSize{83, 85};
constexpr double kCellMargin = 5;
constexpr double kTitleHeight = 20;
/// The longest names ("Shadow Sketch") need more than a label's usual shrinking to fit across an icon.
constexpr double kTitleMinimumScale = 0.7;
constexpr double kFrameWidth = 3;
constexpr double kCategoryWidth = 50;
const QString kCellIdentifier = QStringLiteral("Item");

}  // namespace

/// An icon with its title across its foot.
class RVCategorizedSelectView::Cell final : public RVGridViewCell {
public:
    Cell() : RVGridViewCell(kCellIdentifier), title_(imageView().add<ui::Label>()), frame_(add<ui::ImageView>()) {
        imageView().setContentMode(ui::ContentMode::AspectFill);
        imageView().setClipsToBounds(true);
        title_->setAlignment(Qt::AlignHCenter);
        title_->setMinimumScale(kTitleMinimumScale);
    }

    void show(const RVSelectViewItemInfo& item, const CellStyle& style) {
        imageView().setImage(image::Image::named(item.icon));
        imageView().setHighlightedImage(image::Image::named(item.onIcon));
        imageView().setCornerRadius(style.cornerRadius);
        frame_->setImage(style.onFrame);
        title_->setText(localized(item.displayName));
        title_->setHidden(item.displayName.isEmpty());
        title_->setFont(style.font);
        title_->setBackgroundColor(style.titleBackground);
    }

    void selectedCell() override { mark(true); }
    void deselectCell() override { mark(false); }

private:
    void mark(bool selected) {
        imageView().setHighlighted(selected);
        frame_->setHidden(!selected);
        title_->setTextColor(selected ? palette::kAccent : palette::kText);
    }

    void layoutSubviews() override {
        const QRectF room = bounds().adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin);
        const QRectF icon = ui::placeContent({1, 1}, room, ui::ContentMode::AspectFit);
        imageView().setFrame(icon);
        frame_->setFrame(icon.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth));
        title_->setFrame({0, icon.height() - kTitleHeight, icon.width(), kTitleHeight});
    }

    std::shared_ptr<ui::Label> title_;
    std::shared_ptr<ui::ImageView> frame_;
};

RVCategorizedSelectView::RVCategorizedSelectView(const QRectF& frame)
    : View(frame), grid_(add<RVGridView>(bounds(), RVGridView::Style::Row)) {
    grid_->setAutoresizing(ui::kFlexibleSize);
    grid_->setGridDataSource(this);
    grid_->setGridViewDelegate(this);
}

void RVCategorizedSelectView::internalInit() {
    if (categoryBar_) {
        std::exchange(categoryBar_, nullptr)->removeFromSuperview();
        std::exchange(categoryButton_, nullptr)->removeFromSuperview();
    }
    const int categories = source_ ? source_->categeryCountOfSelectView(*this) : 0;
    grid_->setFrame(bounds().adjusted(categories > 1 ? kCategoryWidth : 0, 0, 0, 0));
    if (categories > 1) {
        categoryButton_ = add<ui::Button>(QRectF(0, 0, kCategoryWidth, height()));
        categoryButton_->onTap(this, [this] { showCategoryBar(categoryBar_->isHidden()); });
        categoryBar_ = add<ui::View>(grid_->frame());
        for (int category = 0; category < categories; ++category) {
            const RVSelectViewItemInfo info = source_->selectViewCatergaryWithIndex(*this, category);
            const auto button =
                categoryBar_->add<ui::Button>(QRectF(category * kCellSize.width(), 0, kCellSize.width(), height()));
            button->setImage(image::Image::named(info.icon));
            button->setImage(image::Image::named(info.onIcon), ui::Button::kHighlighted);
            button->onTap(this, [this, category] { chooseCategory(category); });
        }
        setCurrentCategory(category_);
    }
    showCategoryBar(false);
    updateUI();
}

void RVCategorizedSelectView::showCategoryBar(bool shown) {
    grid_->setHidden(shown);
    if (categoryBar_)
        categoryBar_->setHidden(!shown);
}

void RVCategorizedSelectView::chooseCategory(int category) {
    showCategoryBar(false);
    if (category == category_)
        return;
    setCurrentCategory(category);
    updateUI();
    delegate_.notify(&RVCategorizedSelectViewDelegate::selectViewCategoryDidSelected, *this, category);
}

void RVCategorizedSelectView::setCurrentCategory(int category) {
    category_ = category;
    if (!categoryBar_ || category < 0 || category >= std::ssize(categoryBar_->subviews()))
        return;
    const auto& chosen = static_cast<const ui::Button&>(*categoryBar_->subviews()[category]);
    for (const unsigned state : {ui::Button::kNormal, ui::Button::kHighlighted})
        categoryButton_->setImage(chosen.image(state), state);
}

void RVCategorizedSelectView::updateUI() {
    grid_->reloadData();
    scrollToCurrentItem();
}

void RVCategorizedSelectView::scrollToCurrentItem() {
    showSelected(source_ ? source_->selectViewIndexWithID(*this, itemID_, category_) : kNotFound);
}

void RVCategorizedSelectView::showSelected(int index) {
    grid_->setCurrentSelectedCellIndex(index);
    grid_->scrollCellToVisiable(index, false);
}

int RVCategorizedSelectView::numOfGridViewItem(RVGridView&) {
    return source_ ? source_->selectViewItemCountForCategory(*this, category_) : 0;
}

QSizeF RVCategorizedSelectView::sizeOfGridViewItem(RVGridView&) {
    return kCellSize.boundedTo(size());
}

std::shared_ptr<RVGridViewCell> RVCategorizedSelectView::gridViewCellForIndex(RVGridView& grid, int index) {
    auto cell = std::static_pointer_cast<Cell>(grid.dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell)
        cell = std::make_shared<Cell>();
    cell->show(source_->selectViewItemForIndex(*this, index, category_), style_);
    return cell;
}

bool RVCategorizedSelectView::gridViewDidSelectCell(RVGridView& grid, RVGridViewCell&, int index) {
    index_ = index;
    grid.setCurrentSelectedCellIndex(index);
    delegate_.notify(&RVCategorizedSelectViewDelegate::selectViewItemDidSelected, *this, index, category_);
    return true;
}
