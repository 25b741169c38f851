#include "screens/share/pickers/RVFriendsViewController.h"

#include "platform/base/Localization.h"
#include "screens/share/Tasks.h"
#include "screens/share/pickers/StoredLists.h"

RVFriendsViewController::RVFriendsViewController(std::vector<Account> sharers, share::ChosenFriends chosen,
                                                 Finish finish)
    : ChooserViewController({.pageType = RVMSNSPageChooseView::PageType::Friends,
                             .title = "Friends List",
                             .placeholder = "Find Friends",
                             .errorEvent = "Share_FriendsError"},
                            std::move(sharers), std::move(chosen), std::move(finish)) {}

void RVFriendsViewController::viewDidLoad() {
    ChooserViewController::viewDidLoad();
    searchField().setDelegate(this);
}

std::optional<std::vector<RVKUser>> RVFriendsViewController::cachedList(const RVKSharer& account) const {
    return share::storedFriends(account);
}

void RVFriendsViewController::loadData() {
    if (std::exchange(loading_, currentSharer()) != currentSharer())
        share::runAlone(std::make_shared<RVKShareTask>(currentSharer(), sharekit::Method::Friends), this);
}

void RVFriendsViewController::shareServiceTaskDidFinish(RVKShareTask& task) {
    loading_.reset();
    if (task.responseData().isEmpty()) {
        if (isOnShow(task))
            showError(localized("No Data"));
        return;
    }
    std::vector<RVKUser> friends = share::friendsInReply(*task.sharer(), task.responseData());
    share::storeFriends(*task.sharer(), friends);
    if (isOnShow(task))
        showList(std::move(friends));
}

void RVFriendsViewController::shareServiceTaskDidFail(RVKShareTask& task) {
    loading_.reset();
    if (!isOnShow(task))
        return;
    if (task.errorCode() != sharekit::kNoData)
        return reportFailure(task, failureMessage(task));

    if (cachedList(*task.sharer()))
        share::storeFriends(*task.sharer(), {});
    showList({});
    reportFailure(task, localized("No Data"));
}

void RVFriendsViewController::textDidEndEditing(ui::TextInput& field) {
    field.setText({});
    filterContent();
}
