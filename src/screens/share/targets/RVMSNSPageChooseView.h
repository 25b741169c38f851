#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/ScrollView.h"

class RVKSharer;
class RVMSNSPageChooseCell;

/// The strip of account tabs above the friend and the topic chooser. The first tab starts as the current one.
class RVMSNSPageChooseView : public ui::ScrollView {
public:
    using Account = std::shared_ptr<RVKSharer>;
    enum class PageType { Friends = 0, Topics = 1 };

    static bool isSharerHasFriend(const RVKSharer& account);
    static bool isSharerHasTopic(const RVKSharer& account) { return isSharerHasFriend(account); }

    /// Accounts that have nothing of that type, or that have a tab already, get none.
    RVMSNSPageChooseView(const QRectF& frame, PageType type, std::vector<Account> sharers);

    /// With those that have no tab.
    const std::vector<Account>& sharerArray() const { return sharerArray_; }
    /// Null without tabs.
    const Account& currentSharer() const { return currentSharer_; }

    /// After a tap on another tab than the one tapped last.
    base::Signal<> pageClicked;

private:
    void addItem(const Account& account);
    void cellAction(RVMSNSPageChooseCell& tab);

    std::vector<Account> sharerArray_;
    std::vector<std::shared_ptr<RVMSNSPageChooseCell>> cellArray_;
    Account currentSharer_;
};
