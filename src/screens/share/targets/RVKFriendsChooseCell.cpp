#include "screens/share/targets/RVKFriendsChooseCell.h"

#include "sharekit/models/RVKUser.h"

namespace {

constexpr double kAvatarLeft = 52;
constexpr double kAvatarSize = 29;
constexpr double kNameLeft = 90;

}  // namespace

RVKFriendsChooseCell::RVKFriendsChooseCell()
    : ChooseCell("CheckOff.png", "RVKFeature_AtCheckOn.png", kNameLeft),
      avatarImageView_(contentView().add<ui::RemoteImageView>()) {
    avatarImageView_->setClipsToBounds(true);
    avatarImageView_->setCornerRadius(5);
}

void RVKFriendsChooseCell::show(const RVKUser& user) {
    const bool hasRemark = !user.screenName.isEmpty() && !user.remarkName.isEmpty();
    nameLabel().setText(hasRemark ? QStringLiteral("%1 (%2)").arg(user.screenName, user.remarkName) : user.screenName);
    avatarImageView_->load(user.profileImageURL, image::Image::named("AtdefaultImage.png"));
}

void RVKFriendsChooseCell::layoutSubviews() {
    ChooseCell::layoutSubviews();
    avatarImageView_->setFrame({kAvatarLeft, (height() - kAvatarSize) / 2, kAvatarSize, kAvatarSize});
}
