#pragma once

#include "screens/share/pickers/ChooserViewController.h"

/// Picks the friends to mention, for each of the accounts whose network has any. An account's list is fetched once
/// and then taken from the settings, until the user pulls it down.
class RVFriendsViewController : public share::ChooserViewController<RVKUser>, public ui::TextDelegate {
public:
    RVFriendsViewController(std::vector<Account> sharers, share::ChosenFriends chosen, Finish finish);

private:
    void viewDidLoad() override;
    void loadData() override;
    std::optional<std::vector<RVKUser>> cachedList(const RVKSharer& account) const override;
    void willGoBack() override { RVKShareService::shareService().cleanTasks(); }

    void shareServiceTaskDidFinish(RVKShareTask& task) override;
    void shareServiceTaskDidFail(RVKShareTask& task) override;
    void textDidEndEditing(ui::TextInput& field) override;

    /// The account whose task is under way. There is never more than one.
    Account loading_;
};
