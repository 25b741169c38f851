#include "screens/camera/board/RVSelectView.h"

#include "common/ViewTools.h"
#include "platform/base/Localization.h"
#include "platform/device/Usage.h"
#include "platform/image/Palette.h"
#include "platform/ui/Button.h"
#include "render/RVCategory.h"
#include "screens/camera/actions/Commands.h"
#include "screens/camera/board/Decor.h"
#include "screens/camera/board/RVSVCell.h"

#include <numbers>

namespace {

using image::Image;
using Source = RVSelectViewDataSource;

constexpr QRectF kFirstTab{5, 15, 100, 50};
constexpr double kTabPitch = 110;
constexpr double kTabCap = 40;
constexpr double kStripHeight = 120;
constexpr double kSideMargin = 5;
constexpr double kCellMargin = 10;
constexpr QRectF kEmptyLabelFrame{20, 110, 700, 30};
constexpr QSizeF kSmallFlyingIcon{40, 40};

/// Throws a view in a high arc, spinning, while it dwindles and fades.
ui::Animation toss(QPointF start, QPointF end) {
    constexpr double kArcY = -160;
    constexpr double kRest = 0.1;
    const QPointF control((start.x() + end.x()) / 2, kArcY);
    const double turn = (start.x() > end.x() ? -4 : 4) * std::numbers::pi;
    return {.timing = {.duration = 0.6, .curve = ui::Curve::Linear}, .apply = [=](ui::Appearance& look, double t) {
                look.center = ui::interpolate(ui::interpolate(start, control, t), ui::interpolate(control, end, t), t);
                look.alpha = ui::interpolate(1.0, kRest, t);
                look.transform = ui::scaling(look.alpha) * ui::rotation(turn * t);
            }};
}

}  // namespace

template <typename Result, typename... Parameters>
Result RVSelectView::ask(Result fallback, Result (Source::*question)(RVSelectView&, Parameters...),
                         std::type_identity_t<Parameters>... arguments) {
    const auto source = dataSource_.lock();
    return source ? std::invoke(question, *source, *this, arguments...) : fallback;
}

RVSelectView::RVSelectView(const QRectF& frame)
    : View(frame), shelf_(camera::addPlate(*this, {}, 0)), strip_(add<RVGridView>(QRectF(), RVGridView::Style::Row)),
      likeButton_(add<ui::Button>()), emptyLabel_(add<ui::Label>(kEmptyLabelFrame, localized("Empty now :-("))),
      flyingIcon_(add<ui::ImageView>()) {
    strip_->setGridDataSource(this);
    strip_->setGridViewDelegate(this);
    likeButton_->setHidden(true);
    likeButton_->onTap(this, [this] { likeAction(); });
    emptyLabel_->setFont(ui::font(24));
    emptyLabel_->setHidden(true);
    flyingIcon_->setHidden(true);
    setNeedsLayout();
}

void RVSelectView::layoutSubviews() {
    shelf_->setFrame({0, height() - kStripHeight, width(), kStripHeight});
    strip_->setFrame(shelf_->frame().adjusted(kSideMargin, 0, -kSideMargin, 0));
    likeButton_->setFrame({{width() - kSideMargin - kFirstTab.width(), kFirstTab.top()}, kFirstTab.size()});
}

void RVSelectView::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    common::updateOrientation(*this, from, to, animated);
}

int RVSelectView::categoryCount() {
    return ask(0, &Source::categeryCountOfSelectView);
}

int RVSelectView::itemCount(int category) {
    return ask(0, &Source::selectViewItemCountForCategory, category);
}

int RVSelectView::indexOfCurItem(int category) {
    return ask(kNotFound, &Source::selectViewIndexWithID, curItemID_, category);
}

std::optional<RVSelectViewItem> RVSelectView::curItem() {
    return ask({}, &Source::selectViewItemForItemIndex, curItemID_);
}

void RVSelectView::setDataSource(Weak<RVSelectViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    likedCategory_ = ask(kNotFound, &Source::selectViewLikedCategoryIDOfTarget, selectTarget_);
    ++lastChoice_;  // A page that is still turning shows an item of the old source.
    likeButton_->setUserInteractionEnabled(true);
}

void RVSelectView::setSelectTarget(RVSelectTarget target) {
    selectTarget_ = target;
    likedCategory_ = ask(kNotFound, &Source::selectViewLikedCategoryIDOfTarget, target);
    createCategoryView();
    setCurrentCategory(0);
    updateUI();
}

void RVSelectView::createCategoryView() {
    for (const auto& tab : std::exchange(tabs_, {}))
        tab->removeFromSuperview();
    likeButton_->setHidden(!showsEffects() || likedCategory_ == kNotFound);

    const int count = showsEffects() ? categoryCount() : 0;
    if (count < 2)
        return;
    for (int index = 0; index < count; ++index) {
        const auto& tab = tabs_.emplace_back(add<ui::Button>(kFirstTab.translated(index * kTabPitch, 0)));
        tab->setBackgroundImage(Image::named("tabBtn.png").stretchable(kTabCap, 0));
        tab->setBackgroundImage(Image::named("tabBtnOn.png").stretchable(kTabCap, 0), ui::Button::kSelected);
        if (const auto category = ask({}, &Source::selectViewCatergaryWithIndex, index)) {
            tab->setImage(Image::named(category->icon()));
            tab->setImage(tab->image().tinted(palette::kOnAccent), ui::Button::kSelected);
        }
        tab->onTap(this, [this, index] { changeCategory(index); });
    }
    bringSubviewToFront(*flyingIcon_);
}

void RVSelectView::setCurrentCategory(int category) {
    currentCategory_ = category;
    for (int index = 0; const auto& tab : tabs_)
        tab->setSelected(index++ == category);
    likeButton_->setImage(Image::named(showsFavourites() ? "unlikeBtn.png" : "likeBtn.png"));
    updateEmptyLabel();
}

void RVSelectView::setCurCategoryWithCategaryName(const QString& name) {
    for (int index = 0; index < categoryCount(); ++index) {
        if (const auto category = ask({}, &Source::selectViewCatergaryWithIndex, index);
            category && category->name() == name)
            return setCurrentCategory(index);
    }
}

void RVSelectView::updateCategoryForSelectedItem() {
    for (int index = 0; index < categoryCount(); ++index) {
        if (indexOfCurItem(index) != kNotFound)
            return setCurrentCategory(index);
    }
}

void RVSelectView::setCurItemID(int itemID) {
    curItemID_ = itemID;
    updateLikeButton();
}

void RVSelectView::updateUI() {
    const int index = indexOfCurItem(currentCategory_);
    ui::withoutAnimation([&] {
        layoutSubviews();
        strip_->reloadData();
        strip_->setCurrentSelectedCellIndex(index);
        strip_->scrollCellToVisiable(index, false);
    });
    updateEmptyLabel();
    updateLikeButton();
}

void RVSelectView::updateEmptyLabel() {
    emptyLabel_->setHidden(!showsEffects() || itemCount(currentCategory_) > 0);
}

void RVSelectView::updateLikeButton() {
    likeButton_->setEnabled(showsFavourites() ? strip_->currentSelectedCellIndex() != kNotFound : curItemID_ != 0);
}

void RVSelectView::changeCategory(int category) {
    if (category == currentCategory_)
        return;
    setCurrentCategory(category);
    updateUI();
    delegate_.notify(&RVSelectViewDelegate::selectViewCategoryDidSelected, *this, category, selectTarget_);
}

QSizeF RVSelectView::sizeOfGridViewItem(RVGridView&) {
    return RVSVCell::kSize;
}

double RVSelectView::marginOfCell(RVGridView&) {
    return kCellMargin;
}

std::shared_ptr<RVGridViewCell> RVSelectView::gridViewCellForIndex(RVGridView& strip, int index) {
    auto cell = std::static_pointer_cast<RVSVCell>(strip.dequeueReusableCellWithIdentifier(RVSVCell::kReuseIdentifier));
    if (!cell)
        cell = std::make_shared<RVSVCell>();
    auto item = ask({}, &Source::selectViewItemForIndex, index, currentCategory_).value_or(RVSelectViewItem());
    if (selectTarget_ == RVSelectTarget::TiltShiftShapes)
        item.name.clear();
    cell->show(item, showsEffects());
    return cell;
}

bool RVSelectView::gridViewDidSelectCell(RVGridView& strip, RVGridViewCell& cell, int index) {
    const bool wasSelected = index == strip.currentSelectedCellIndex();
    strip.setCurrentSelectedCellIndex(index);
    if (!showsEffects())
        delegate_.notify(&RVSelectViewDelegate::selectViewItemDidSelected, *this, index, currentCategory_,
                         selectTarget_);
    else if (wasSelected)
        camera::commands::closePicker();
    else
        showFlipAnim(static_cast<RVSVCell&>(cell), index);
    return true;
}

void RVSelectView::showFlipAnim(RVSVCell& cell, int index) {
    likeButton_->setUserInteractionEnabled(false);
    // Another tab may be open by the time the page has turned.
    cell.turnPage(base::tied(this, [this, index, category = currentCategory_, choice = ++lastChoice_](bool) {
        if (choice != lastChoice_)
            return;
        likeButton_->setUserInteractionEnabled(true);
        delegate_.notify(&RVSelectViewDelegate::selectViewItemDidSelected, *this, index, category, selectTarget_);
        strip_->setCurrentSelectedCellIndex(category == currentCategory_ ? index : indexOfCurItem(currentCategory_));
        updateLikeButton();
    }));
}

void RVSelectView::likeAction() {
    const bool like = !showsFavourites();
    showFlyAnim(like);
    device::logEvent("CaptureLikeEffectInfo", {{like ? "CaptureLikeEffect" : "CaptureUnLikeEffect",
                                                curItem().value_or(RVSelectViewItem()).name}});
    delegate_.notify(like ? &RVSelectViewDelegate::selectViewItemDidLiked
                          : &RVSelectViewDelegate::selectViewItemDidUnliked,
                     *this, curItemID_, selectTarget_);
    if (like)
        return;
    strip_->setCurrentSelectedCellIndex(kNotFound);
    strip_->reloadData();
    updateEmptyLabel();
    updateLikeButton();
}

void RVSelectView::showFlyAnim(bool like) {
    const int ownCategory = ask(0, &Source::selectViewCategoryIDOfItem, curItemID_);
    const bool startsAtCell = !like || ownCategory == currentCategory_;
    const QPointF start = startsAtCell ? selectedCellCenter() : tabCenter(ownCategory);
    const QPointF end = tabCenter(like ? likedCategory_ : ownCategory);

    flyingIcon_->setImage(Image::named(curItem().value_or(RVSelectViewItem()).icon));
    flyingIcon_->setFrame(camera::rectAround(end, startsAtCell ? RVSVCell::kSize : kSmallFlyingIcon));
    flyingIcon_->setHidden(false);
    flyingIcon_->addAnimation("toss", toss(start, end),
                              base::tied(this, [this](bool) { flyingIcon_->setHidden(!flyingIcon_->isAnimating()); }));
}

QPointF RVSelectView::tabCenter(int category) const {
    return std::cmp_less(category, tabs_.size()) ? tabs_[category]->center() : likeButton_->center();
}

/// A cell that has been scrolled out of sight is taken to wait just beyond that edge.
QPointF RVSelectView::selectedCellCenter() {
    const double cellWidth = RVSVCell::kSize.width();
    const double x = kCellMargin + strip_->currentSelectedCellIndex() * (cellWidth + kCellMargin) + cellWidth / 2;
    const QRectF sight = strip_->bounds();
    return strip_->mapTo(
        this, QPointF(std::clamp(x, sight.left() - cellWidth, sight.right() + cellWidth), sight.center().y()));
}
