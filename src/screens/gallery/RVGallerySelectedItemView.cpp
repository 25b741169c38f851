#include "screens/gallery/RVGallerySelectedItemView.h"

#include "collage/RVPuzzleImage.h"
#include "collage/RVStitchResMgr.h"
#include "common/ImageTools.h"
#include "common/ViewTools.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "library/RVImageCache.h"
#include "platform/base/Localization.h"
#include "platform/base/Text.h"
#include "platform/device/Usage.h"
#include "platform/image/Palette.h"

namespace {

using Cell = RVGallerySelectedItemViewCell;

constexpr double kStripHeight = 40;
constexpr double kButtonMargin = 5;

RVStitchConfiguration& openStitch() {
    return RVConfiguration::instance().stitchConfiguration;
}

}  // namespace

RVGallerySelectedItemViewCell::RVGallerySelectedItemViewCell(QPointF origin, const image::Image& thumb)
    : View({origin, QSizeF(kSide, kSide)}) {
    const auto picture = add<ui::ImageView>(bounds().adjusted(8, 8, -8, -8), thumb);
    picture->setContentMode(ui::ContentMode::AspectFill);
    picture->setClipsToBounds(true);
    picture->setBorder(3, Qt::white);
    add<ui::ImageView>(QRectF(-3, -3, 24, 24), rvImageNamed("stichClose.png"));
}

RVGallerySelectedItemView::RVGallerySelectedItemView(const QRectF& frame) : View(frame) {
    constexpr unsigned kCentred = ui::kFlexibleLeftMargin | ui::kFlexibleRightMargin;
    setBackgroundColor({40, 40, 40});
    add<ui::ImageView>(QRectF(0, 0, width(), kStripHeight), rvImageNamed("buttonViewBg.png"))
        ->setAutoresizing(ui::kFlexibleWidth);
    add<ui::ImageView>(QRectF(0, kStripHeight, width(), height()), rvImageNamed("boardBG.png"))
        ->setAutoresizing(ui::kFlexibleWidth);
    add<ui::ImageView>(QRectF(width() / 2 - 7.5, 29, 15, 10), rvImageNamed("seleteTriangle.png"))
        ->setAutoresizing(kCentred);

    countLabel_ = add<ui::Label>(QRectF(58, kButtonMargin, width() - 116, 30));
    countLabel_->setAlignment(Qt::AlignHCenter);
    countLabel_->setAutoresizing(ui::kFlexibleWidth);

    addButton(localized("Reset"), "resetBtnBg.png")->onTap(this, [this] { reset(); });
    previewBtn_ = addButton(localized("Collage"), "previewBtnBg.png");
    previewBtn_->setOrigin({width() - previewBtn_->width() - kButtonMargin, kButtonMargin});
    previewBtn_->setAutoresizing(ui::kFlexibleLeftMargin);
    previewBtn_->setTitleColor(Qt::gray, ui::Button::kDisabled);
    previewBtn_->setBackgroundImage(rvImageNamed("resetBtnBg.png").stretchable(10, 0), ui::Button::kDisabled);
    previewBtn_->onTap(this, [this] { previewStich(); });

    itemScrollView_ = add<ui::ScrollView>(QRectF(0, height() - Cell::kSide, width(), Cell::kSide));
    itemScrollView_->setShowsScrollIndicators(false);
    itemScrollView_->setAutoresizing(ui::kFlexibleWidth);
    updateUI();
}

std::shared_ptr<ui::Button> RVGallerySelectedItemView::addButton(const QString& title, const QString& background) {
    const QFont font = common::localizableFontOfSize(18);
    const double buttonWidth = std::clamp(ui::textSize(title, font).width() + 10, 53.0, 135.0);
    auto button = add<ui::Button>(QRectF(kButtonMargin, kButtonMargin, buttonWidth, 30));
    button->setFont(font);
    button->setTitle(title);
    button->setBackgroundImage(rvImageNamed(background).stretchable(10, 0));
    return button;
}

void RVGallerySelectedItemView::addPuzzleItem(Source source) {
    const auto cell = itemScrollView_->add<Cell>(QPointF(selectedItemCount() * Cell::kSide, 0), source->thumb);
    cell->cellIsTouched.connect(this, [this](Cell& touched) { cellIsTouched(touched); });
    selectedArray_.push_back(std::move(source));
    updateUI();
    if (cell->frame().right() >= itemScrollView_->bounds().right())
        itemScrollView_->setContentOffset({itemScrollView_->contentSize().width() - width(), 0}, true);
}

void RVGallerySelectedItemView::cellIsTouched(Cell& cell) {
    const auto& cells = itemScrollView_->subviews();
    const auto found = std::ranges::find(cells, &cell, &std::shared_ptr<View>::get);
    if (found == cells.end())
        return;
    selectedArray_.erase(selectedArray_.begin() + (found - cells.begin()));
    cell.removeFromSuperview();
    cleanCachePool();
    ui::animate(0.2, [&] {
        for (int slot = 0; const auto& kept : cells)
            kept->setOrigin({slot++ * Cell::kSide, 0});
        updateUI();
    });
}

void RVGallerySelectedItemView::updateUI() {
    // A little wider than the bar, so that the row always gives to a finger.
    const double narrowest = width() + 2;
    const double needed = selectedItemCount() * Cell::kSide;
    itemScrollView_->setContentSize({std::max(needed, narrowest), Cell::kSide});
    if (needed <= narrowest)
        itemScrollView_->setContentOffset({0, 0});
    countLabel_->setText(base::format("%d/%d", selectedItemCount(), RVStitchConfiguration::kMaxSources));
    previewBtn_->setEnabled(!selectedArray_.empty());
}

void RVGallerySelectedItemView::reset() {
    device::logEvent("StitchReset");
    itemScrollView_->removeAllSubviews();
    selectedArray_.clear();
    cleanCachePool();
    updateUI();
}

void RVGallerySelectedItemView::previewStich() {
    device::logEvent("StitchCollage");
    RVStitchResMgr::unloadStitchRes();
    openStitch().removeAllItems();
    for (const Source& source : selectedArray_)
        openStitch().addSrcImage(source);
    cleanCachePool();
    openCollage();
}

void RVGallerySelectedItemView::replaceWithItem(Source source) {
    openStitch().replaceWithImage(std::move(source));
    openCollage();
}

void RVGallerySelectedItemView::openCollage() const {
    openStitch().lastSelectedIsCR = lastSource_ == RVGallerySource::CameraRoll;
    frame::switchToScene(RVSceneTag::Stitch, SceneDirection::FromLeft);
}

void RVGallerySelectedItemView::cleanCachePool() const {
    QStringList kept;
    for (const auto* sources : {&selectedArray_, &openStitch().stitchItemArray()}) {
        for (const Source& source : *sources)
            kept.push_back(source->imagePath);
    }
    RVImageCache::instance().cleanCollageSourceCachePool(kept);
}
