#pragma once

#include "platform/ui/ScrollView.h"
#include "screens/share/targets/RVMSNSCellView.h"

/// The compose screen's list of accounts, with an Add More button below them. Without accounts it suggests a few
/// networks. It follows changes of its width.
class RVMSNSScrollView : public ui::ScrollView, public RVMSNSCellViewDelegate {
public:
    using Account = std::shared_ptr<RVKSharer>;
    using Cells = std::vector<std::shared_ptr<RVMSNSCellView>>;

    /// It starts without rows: see reloadSharers().
    RVMSNSScrollView(const QRectF& frame, Weak<share::AccountListHost> host);

    /// One unticked row for each account of the share service.
    void reloadSharers();
    /// Adds an unticked row behind those of the same network. After a second login of the same person their row takes
    /// the new account instead, and the answer is false.
    bool addItemNoRepeat(const Account& account);
    void removeItem(const RVKSharer& account);
    bool isSharerExist(const RVKSharer& account) const;

    /// Restores the stored ticks, and takes back those of networks that cannot take the items.
    void updateAllCellChecked();
    /// After the account's albums or folders have arrived.
    void updateCellWithSharer(const RVKSharer& account);

    /// In the order of the share service.
    std::vector<Account> checkedSharerArray() const;
    const Cells& cellArray() const { return cellArray_; }

private:
    void boundsDidChange(const QRectF& old) override;
    void didCellChange(RVMSNSCellView& cell) override;
    void didCheckChange(RVMSNSCellView&) override;

    void insertItem(const Account& account, Cells::const_iterator before);
    Cells::const_iterator findCell(const RVKSharer& account) const;
    void makeDefaultCell();
    void stackRows();

    Weak<share::AccountListHost> host_;
    Cells cellArray_;
    std::shared_ptr<ui::View> defaultCell_;
    std::shared_ptr<ui::Button> moreCell_;
};
