#include "screens/share/composer/attachments/RVKImagePreveiwView.h"

#include "common/ImageTools.h"
#include "frame/RVConfiguration.h"
#include "library/RVKUploadItem.h"
#include "platform/ui/Gestures.h"
#include "screens/share/composer/attachments/RVKShareImagesView.h"

namespace {

const QString kCellIdentifier = QStringLiteral("RVKImagePreveiwViewCell");
constexpr double kTileSide = 100;
constexpr double kTileGap = 2;
constexpr double kPanelPadding = 20;
constexpr int kMostRowsOnShow = 4;
/// The piece of the background that holds the arrow, and so is not stretched sideways.
constexpr double kArrowPieceWidth = 60;
constexpr double kResizeDuration = 0.3;
constexpr QRectF kPictureFrame{12.5, 12.5, kTileSide - 17.5, kTileSide - 17.5};

RVShareConfiguration& record() {
    return RVConfiguration::instance().shareConfiguration;
}

/// The first slot is the tile that adds items.
int slotCount() {
    return int(record().shareKitItemArray.size()) + 1;
}

/// A thumbnail with its remove button.
class RVKImagePreveiwViewItemView : public ui::View {
public:
    RVKImagePreveiwViewItemView(const image::Image& thumbnail, base::Owner owner, std::function<void()> remove) {
        add<ui::ImageView>(kPictureFrame.adjusted(-2, -2, 2, 2), rvImageNamed("ThumShadow.png").stretchable(3, 3));
        const auto imageView = add<ui::ImageView>(kPictureFrame, thumbnail);
        imageView->setContentMode(ui::ContentMode::AspectFill);
        imageView->setClipsToBounds(true);
        const auto deleteButton = add<ui::Button>(QRectF(0, 0, 35, 35));
        deleteButton->setImage(rvImageNamed("ThumRemove.png"));
        deleteButton->setExclusiveTouch(true);
        deleteButton->onTap(std::move(owner), std::move(remove));
    }
};

}  // namespace

RVKImagePreveiwView::RVKImagePreveiwView(QPointF origin, int lineCount)
    : lineCount_(lineCount), dismissControl_(add<ui::Control>()), mainView_(add<View>(QRectF(origin, QSizeF(0, 0)))),
      topBackImageView_(mainView_->add<ui::ImageView>(rvImageNamed("PhotoBinDetailTopBg.png").stretchable(10, 40))),
      bottomBackImageView_(
          mainView_->add<ui::ImageView>(rvImageNamed("PhotoBinDetailBottomBg.png").stretchable(10, 40))),
      tableView_(mainView_->add<ui::TableView>()) {
    dismissControl_->onTap(this, [this] { dismiss(); });
    mainView_->setClipsToBounds(true);
    tableView_->setBackgroundColor(Qt::transparent);
    tableView_->setSeparatorColor(Qt::transparent);
    tableView_->setAllowsSelection(false);
    tableView_->setRowHeight(kTileSide);
    tableView_->setSource(this);
}

int RVKImagePreveiwView::rowCount() const {
    return lineCount_ > 0 ? (slotCount() + lineCount_ - 1) / lineCount_ : 0;
}

void RVKImagePreveiwView::updateFrames() {
    const double width = std::min(slotCount(), lineCount_) * kTileSide + kPanelPadding;
    const double height = std::min(rowCount(), kMostRowsOnShow) * kTileSide + kPanelPadding;
    setAlpha(1);
    mainView_->setFrameSize({width, height});
    topBackImageView_->setFrame({0, 0, kArrowPieceWidth, height});
    bottomBackImageView_->setFrame({kArrowPieceWidth, 0, width - kArrowPieceWidth, height});
    tableView_->setFrame({3, 14, width - 10, height - 19});
}

void RVKImagePreveiwView::rollUp() {
    setAlpha(0);
    mainView_->setFrameSize({mainView_->width(), 0});
}

void RVKImagePreveiwView::show(View& host) {
    setFrame(host.bounds());
    dismissControl_->setFrame(bounds());
    host.addSubview(retained(this));
    updateFrames();
    rollUp();
    ui::animate(ui::Timing(), [this] { updateFrames(); });
}

void RVKImagePreveiwView::dismiss() {
    setUserInteractionEnabled(false);
    ui::animate(
        kResizeDuration, [this] { rollUp(); }, base::tied(this, [this](bool) { removeFromSuperview(); }));
}

std::shared_ptr<ui::TableCell> RVKImagePreveiwView::cellForRow(ui::TableView& table, ui::IndexPath path) {
    auto row = table.reuseCell<ui::TableCell>(kCellIdentifier, kCellIdentifier);
    row->setShowsSelection(false);
    row->contentView().removeAllSubviews();
    const int firstSlot = path.row * lineCount_;
    for (int column = 0; column < std::min(lineCount_, slotCount() - firstSlot); ++column) {
        const auto tile = makeTile(firstSlot + column);
        tile->setFrame({kTileGap + (kTileSide + kTileGap) * column, 0, kTileSide, kTileSide});
        row->contentView().addSubview(tile);
    }
    return row;
}

std::shared_ptr<ui::View> RVKImagePreveiwView::makeTile(int slot) {
    if (slot > 0) {
        return std::make_shared<RVKImagePreveiwViewItemView>(share::thumbnailOf(*record().shareKitItemArray[slot - 1]),
                                                             this, [this, slot] { removeItem(slot - 1); });
    }
    auto tile = std::make_shared<View>();
    const auto addButton = tile->add<ui::Button>(kPictureFrame);
    addButton->setBackgroundImage(rvImageNamed("AddmoreThumb.png"));
    addButton->onTap(this,
                     [this] { delegate_.notify(&RVKImagePreveiwViewDelegate::imagePreviewAddButtonClicked, *this); });
    return tile;
}

void RVKImagePreveiwView::removeItem(int index) {
    auto& items = record().shareKitItemArray;
    library::Selection& selection = record().shareItemArray;
    // The record keeps an item for each entry of the selection, in the same order.
    selection.erase(selection.begin() + index);
    items.erase(items.begin() + index);

    tableView_->reloadData();
    if (items.empty())
        dismiss();
    else
        ui::animate(kResizeDuration, [this] { updateFrames(); });
    delegate_.notify(&RVKImagePreveiwViewDelegate::imagePreviewViewWillReloadData, *this);
}
