#include "screens/share/spare/SpareLists.h"

#include "screens/share/ShareLists.h"
#include "screens/share/targets/RVServicesCellView.h"
#include "screens/share/widgets/RVKPopupViewTableCell.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/RVKSharer.h"

namespace {

constexpr double kButtonSide = 50;
constexpr double kStripMargin = 10;
constexpr double kPickerTop = 50;
constexpr double kRowMargin = 20;
constexpr double kRowHeight = 50;
constexpr double kRowPitch = 70;

}  // namespace

RVChooseSNSScrollView::RVChooseSNSScrollView(const QRectF& frame) : ScrollView(frame) {
    for (size_t index = 0; const auto& network : share::photoSupportedArray()) {
        const double x = kStripMargin + kButtonSide * static_cast<double>(index);
        const auto button = add<ui::Button>(QRectF(x, kStripMargin, kButtonSide, kButtonSide));
        button->setBackgroundImage(image::Image::named(network->iconName()));
        button->onTap(this, [this, index] { didSeletcedButtonWithSharer(share::photoSupportedArray().at(index)); });
        setContentSize({x + kButtonSide, 0});
        ++index;
    }
}

RVKPickerView::RVKPickerView(QSizeF size, QStringList dataArr) : RVKPopupView(size), dataArr_(std::move(dataArr)) {
    const auto table = add<ui::TableView>(bounds().adjusted(0, kPickerTop, 0, 0));
    table->setAutoresizing(ui::kFlexibleSize);
    table->setSeparatorColor(Qt::transparent);
    table->setSource(this);
}

std::shared_ptr<ui::TableCell> RVKPickerView::cellForRow(ui::TableView& table, ui::IndexPath path) {
    auto cell = table.reuseCell<RVKPopupViewTableCell>(RVKPopupViewTableCell::kIdentifier);
    cell->valueLabel().setText(dataArr_[path.row]);
    cell->setIsChecked(path.row == selectedIndex_);
    return cell;
}

void RVKPickerView::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    selectedIndex_ = path.row;
    table.reloadData();
    didSelectedWithObject(dataArr_[path.row]);
}

RVServicesScrollView::RVServicesScrollView(const QRectF& frame) : ScrollView(frame) {
    setAlwaysBounces(Qt::Vertical);
    reloadSharers();
}

void RVServicesScrollView::reloadSharers() {
    removeAllSubviews();
    accountKeys_.clear();
    setContentSize({0, 0});
    for (const auto& account : RVKShareService::shareService().sharers())
        addItem(*account);
}

void RVServicesScrollView::addItem(const RVKSharer& account) {
    if (accountKeys_.contains(account.accountKey()))
        return;
    accountKeys_ << account.accountKey();
    const double y = contentSize().height();
    add<RVServicesCellView>(QRectF(kRowMargin, y, width() - 2 * kRowMargin, kRowHeight), account);
    setContentSize({0, y + kRowPitch});
}
