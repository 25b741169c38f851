#include "screens/share/targets/RVMSNSPageChooseView.h"

#include "screens/share/targets/RVMSNSPageChooseCell.h"
#include "sharekit/RVKSharer.h"

namespace {

constexpr double kTabWidth = 120;

}  // namespace

bool RVMSNSPageChooseView::isSharerHasFriend(const RVKSharer& account) {
    using enum sharekit::SharerType;
    const auto network = account.sharerType();
    return network == Sina || network == Tencent || network == Twitter;
}

RVMSNSPageChooseView::RVMSNSPageChooseView(const QRectF& frame, PageType type, std::vector<Account> sharers)
    : ScrollView(frame), sharerArray_(std::move(sharers)) {
    setAlwaysBounces(Qt::Horizontal);
    setShowsScrollIndicators(false);
    for (const Account& account : sharerArray_) {
        if (type == PageType::Friends ? isSharerHasFriend(*account) : isSharerHasTopic(*account))
            addItem(account);
    }
}

void RVMSNSPageChooseView::addItem(const Account& account) {
    if (std::ranges::any_of(cellArray_, [&](const auto& tab) { return tab->sharer()->isSameAccount(*account); }))
        return;
    const auto tab = add<RVMSNSPageChooseCell>(QRectF(contentSize().width(), 0, kTabWidth, height()), account);
    tab->onTap(this, [this, &tapped = *tab] { cellAction(tapped); });
    if (cellArray_.empty()) {
        tab->setIsChecked(true);
        currentSharer_ = account;
    }
    cellArray_.push_back(tab);
    setContentSize({tab->frame().right(), 0});
}

void RVMSNSPageChooseView::cellAction(RVMSNSPageChooseCell& tab) {
    if (tab.isSelected())
        return;
    for (const auto& cell : cellArray_) {
        cell->setSelected(cell.get() == &tab);
        cell->setIsChecked(cell.get() == &tab);
    }
    currentSharer_ = tab.sharer();
    pageClicked();
}
