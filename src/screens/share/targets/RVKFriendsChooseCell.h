#pragma once

#include "platform/ui/RemoteImageView.h"
#include "screens/share/targets/ChooseCell.h"

class RVKUser;

/// A friend's avatar and screen name, and the user's remark in parentheses.
class RVKFriendsChooseCell : public share::ChooseCell {
public:
    RVKFriendsChooseCell();
    void show(const RVKUser& user);

private:
    void layoutSubviews() override;

    std::shared_ptr<ui::RemoteImageView> avatarImageView_;
};
