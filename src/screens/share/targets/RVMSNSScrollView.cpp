#include "screens/share/targets/RVMSNSScrollView.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "screens/share/targets/RVServicesCellView.h"
#include "screens/share/targets/TargetColors.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/RVKSharer.h"

namespace {

constexpr double kRowHeight = 40;
constexpr double kSpacing = 10;
constexpr int kSuggestions = 3;

const RVKShareService::Sharers& serviceAccounts() {
    return RVKShareService::shareService().sharers();
}

/// Accounts that the service does not list come last.
std::ptrdiff_t shareIndex(const std::shared_ptr<RVKSharer>& account) {
    return std::ranges::find(serviceAccounts(), account) - serviceAccounts().begin();
}

const RVKSharer* lastOtherAccountOnNetworkOf(const RVKSharer& account) {
    const RVKSharer* last = nullptr;
    for (const auto& other : serviceAccounts()) {
        if (other->sharerName() == account.sharerName() && !other->isSameAccount(account))
            last = other.get();
    }
    return last;
}

}  // namespace

RVMSNSScrollView::RVMSNSScrollView(const QRectF& frame, Weak<share::AccountListHost> host)
    : ScrollView(frame), host_(std::move(host)) {
    setAlwaysBounces(Qt::Vertical);
    setExclusiveTouch(true);
    makeDefaultCell();
    moreCell_ = add<ui::Button>(QRectF(0, 0, 0, kRowHeight));
    moreCell_->setFont(ui::boldFont(15));
    moreCell_->setTitle(localized("Add More"));
    moreCell_->setBackgroundImage(rvImageNamed("ButnAddmore.png").stretchable(15, 0));
    moreCell_->onTap(this, [this] { host_.notify(&share::AccountListHost::setServicesAction); });
    stackRows();
}

void RVMSNSScrollView::makeDefaultCell() {
    defaultCell_ = add<ui::View>(QRectF(0, 0, width(), kSuggestions * kRowHeight));
    defaultCell_->setCornerRadius(10);
    defaultCell_->setBorder(1, share::kAccountOutline);
    defaultCell_->setClipsToBounds(true);

    const share::Networks networks = share::defaultNetworks(false);
    for (int i = 0; i < std::min(kSuggestions, int(networks.size())); ++i) {
        const auto row =
            defaultCell_->add<RVServicesCellView>(QRectF(0, i * kRowHeight, width(), kRowHeight), *networks[i]);
        row->setBackgroundColor(share::kAccountGround);
        row->setAutoresizing(ui::kFlexibleWidth);
        row->addButton().onTap(
            this, [this, network = networks[i]] { host_.notify(&share::AccountListHost::loginWithSharer, *network); });
        if (i > 0) {
            const auto line = row->add<ui::View>(QRectF(0, 0, width(), 1));
            line->setBackgroundColor(share::kAccountOutline);
            line->setAutoresizing(ui::kFlexibleWidth);
        }
    }
}

void RVMSNSScrollView::stackRows() {
    double y = 0;
    const auto place = [&](ui::View& row) {
        row.setFrame({kSpacing, y, width() - 2 * kSpacing, row.height()});
        y += row.height() + kSpacing;
    };
    defaultCell_->setHidden(!cellArray_.empty());
    if (cellArray_.empty())
        place(*defaultCell_);
    for (const auto& cell : cellArray_)
        place(*cell);
    place(*moreCell_);
    setContentSize({0, y});
}

void RVMSNSScrollView::boundsDidChange(const QRectF& old) {
    ScrollView::boundsDidChange(old);
    if (old.width() != width())
        stackRows();
}

auto RVMSNSScrollView::findCell(const RVKSharer& account) const -> Cells::const_iterator {
    return std::ranges::find_if(cellArray_, [&](const auto& cell) { return cell->sharer()->isSameAccount(account); });
}

bool RVMSNSScrollView::isSharerExist(const RVKSharer& account) const {
    return findCell(account) != cellArray_.end();
}

void RVMSNSScrollView::insertItem(const Account& account, Cells::const_iterator before) {
    const double y = before == cellArray_.begin() ? 0 : (*std::prev(before))->frame().bottom() + kSpacing;
    const auto cell = add<RVMSNSCellView>(QRectF(kSpacing, y, width() - 2 * kSpacing, kRowHeight), account, host_);
    cell->setDelegate(this);
    cellArray_.insert(before, cell);
}

void RVMSNSScrollView::reloadSharers() {
    for (const auto& cell : std::exchange(cellArray_, {}))
        cell->removeFromSuperview();
    for (const Account& account : serviceAccounts())
        insertItem(account, cellArray_.end());
    stackRows();
}

bool RVMSNSScrollView::addItemNoRepeat(const Account& account) {
    if (const auto existing = findCell(*account); existing != cellArray_.end()) {
        (*existing)->setSharer(account);
        return false;
    }
    const RVKSharer* previous = lastOtherAccountOnNetworkOf(*account);
    const auto previousCell = previous ? findCell(*previous) : cellArray_.cend();
    insertItem(account, previousCell == cellArray_.end() ? previousCell : std::next(previousCell));
    stackRows();
    return true;
}

void RVMSNSScrollView::removeItem(const RVKSharer& account) {
    const auto cell = findCell(account);
    if (cell == cellArray_.end())
        return;
    (*cell)->removeFromSuperview();
    cellArray_.erase(cell);
    stackRows();
    host_.notify(&share::AccountListHost::didCheckedCellArrayChange);
}

void RVMSNSScrollView::updateAllCellChecked() {
    const share::UploadItems items = host_ ? host_->itemsToShare() : share::UploadItems();
    for (const auto& cell : cellArray_) {
        const RVKSharer& account = *cell->sharer();
        cell->setIsChecked(account.featureSettingsDict().value(share::kIsChecked).toBool() &&
                           share::refusalOf(account, items).isEmpty());
    }
}

void RVMSNSScrollView::updateCellWithSharer(const RVKSharer& account) {
    if (const auto cell = findCell(account); cell != cellArray_.end())
        (*cell)->updateAlbum();
}

std::vector<RVMSNSScrollView::Account> RVMSNSScrollView::checkedSharerArray() const {
    std::vector<Account> checked;
    for (const auto& cell : cellArray_) {
        if (cell->isChecked())
            checked.push_back(cell->sharer());
    }
    std::ranges::stable_sort(checked, {}, shareIndex);
    return checked;
}

void RVMSNSScrollView::didCheckChange(RVMSNSCellView&) {
    host_.notify(&share::AccountListHost::didCheckedCellArrayChange);
}

void RVMSNSScrollView::didCellChange(RVMSNSCellView& cell) {
    stackRows();
    const double showingBottom = std::max(contentOffset().y(), cell.frame().bottom() + kSpacing - height());
    setContentOffset({0, std::min(showingBottom, cell.frame().top())});
}
