#pragma once

#include "screens/share/pickers/ChooserViewController.h"

/// Picks among the recent and the hot topics, for each of the accounts whose network has any. An account's list is
/// fetched once and then taken from the settings, until the user pulls it down.
class RVTopicsViewController : public share::ChooserViewController<RVKTopic> {
public:
    RVTopicsViewController(std::vector<Account> sharers, share::ChosenTopics chosen, Finish finish);

private:
    void loadData() override;
    std::optional<std::vector<RVKTopic>> cachedList(const RVKSharer& account) const override;

    void shareServiceTaskDidFinish(RVKShareTask& task) override;
    void shareServiceTaskDidFail(RVKShareTask& task) override;
};
