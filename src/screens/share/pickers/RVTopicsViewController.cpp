#include "screens/share/pickers/RVTopicsViewController.h"

#include "platform/base/Localization.h"
#include "screens/share/Tasks.h"
#include "screens/share/pickers/StoredLists.h"
#include "sharekit/RVKSharer.h"

RVTopicsViewController::RVTopicsViewController(std::vector<Account> sharers, share::ChosenTopics chosen, Finish finish)
    : ChooserViewController({.pageType = RVMSNSPageChooseView::PageType::Topics,
                             .title = "Topic List",
                             .placeholder = "Search Topic",
                             .errorEvent = "Share_TopicsError"},
                            std::move(sharers), std::move(chosen), std::move(finish)) {}

std::optional<std::vector<RVKTopic>> RVTopicsViewController::cachedList(const RVKSharer& account) const {
    return share::storedTopics(account);
}

void RVTopicsViewController::loadData() {
    RVKShareService& service = RVKShareService::shareService();
    const bool isQueued = std::ranges::any_of(service.tasks(), [this](const auto& task) {
        const bool pending =
            task->status() == RVKShareTask::Status::Ready || task->status() == RVKShareTask::Status::Running;
        return pending && isOnShow(*task) && task->method() == sharekit::Method::Trends;
    });
    service.setDelegate(this);
    service.setServiceEnabled(true);
    if (!isQueued)
        service.addTask(std::make_shared<RVKShareTask>(currentSharer(), sharekit::Method::Trends));
    service.doTask();
}

void RVTopicsViewController::shareServiceTaskDidFinish(RVKShareTask& task) {
    share::postDoTask();
    RVKSharer& account = *task.sharer();
    std::vector<RVKTopic> topics = share::topicsInReply(account, task.responseData());
    if (!topics.empty()) {
        share::storeTopics(account, topics);
        if (isOnShow(task))
            showList(std::move(topics));
        return;
    }
    if (account.oauth().canRefreshToken())
        account.oauth().refreshAccessToken();
    if (isOnShow(task)) {
        showError(localized("No Data"));
        showToast(localized("Refresh failed"));
    }
}

void RVTopicsViewController::shareServiceTaskDidFail(RVKShareTask& task) {
    share::postDoTask();
    reportFailure(task, failureMessage(task));
}
