#include "screens/share/ShareDispatch.h"

#include "frame/RVConfiguration.h"
#include "platform/ui/ViewController.h"
#include "screens/share/Notices.h"
#include "screens/share/accounts/RVSetServicesViewController.h"
#include "screens/share/chooser/RVSNSSelectView.h"
#include "screens/share/handoffs/RVInstagramSharer.h"
#include "screens/share/handoffs/RVThirdPartySharer.h"
#include "screens/share/handoffs/RVWeiXinSharer.h"
#include "screens/share/upload/RVOneTapUploadView.h"

namespace share {
namespace {

constexpr qint64 kLargestMail = 15 * 1024 * 1024;

const RVShareConfiguration& record() {
    return RVConfiguration::instance().shareConfiguration;
}

/// Instagram and WeChat take a single photo. The user is told when the items are not photos, and asked when there
/// are several.
void withOnePhoto(const QString& onlyOneWarning, const base::Owner& owner, std::function<void()> send) {
    if (record().isMixed() || !record().isPhoto)
        showNotice("Tip", localized("Some unsupported files have been selected. Please double check."));
    else if (record().shareKitItemArray.size() == 1)
        send();
    else
        askToProceed(localized(onlyOneWarning), "OK", owner, std::move(send));
}

}  // namespace

ShareDispatch::ShareDispatch(ui::ViewController& screen, Hooks hooks) : screen_(&screen), hooks_(std::move(hooks)) {}

ShareDispatch::~ShareDispatch() {
    if (selectView_)
        selectView_->dismiss();
}

void ShareDispatch::showChooser() {
    if (selectView_)
        selectView_->dismiss();
    preparing_ = false;
    using Items = RVSNSSelectView::Items;
    selectView_ = std::make_shared<RVSNSSelectView>(hooks_.origin == Origin::Gallery ? Items::Several : Items::Single);
    selectView_->setDelegate(this);
    selectView_->show();
}

QString ShareDispatch::shareSourceName() const {
    switch (hooks_.origin) {
    case Origin::Editor: return "EditShare";
    case Origin::Collage: return "StitchShare";
    default: return RVSNSSelectViewDelegate::shareSourceName();
    }
}

void ShareDispatch::selectViewJumpto(Target target) {
    const auto screen = screen_.lock();
    if (!screen || preparing_)
        return;
    switch (target) {
    case Target::Composer: openComposer(); break;
    case Target::Album: hooks_.copyToAlbum(); break;
    case Target::Mail: withItems([this] { mail(); }); break;
    case Target::Instagram: withItems([this] { sendToInstagram(); }); break;
    case Target::WeChatChat:
    case Target::WeChatTimeline: withItems([this, target] { sendToWeChat(target); }); break;
    }
}

void ShareDispatch::chooseOneTap(const std::shared_ptr<RVKSharer>& account) {
    const auto screen = screen_.lock();
    if (!screen || preparing_)
        return;
    withItems([this, account] {
        if (const QString refusal = refusalOf(*account, record().shareKitItemArray); !refusal.isEmpty())
            return showNotice("Tip", refusal);
        std::make_shared<RVOneTapUploadView>(account, *record().shareKitItemArray.front())->show();
        selectView_->dismiss();
    });
}

void ShareDispatch::clickOneTapSharerSetting() {
    if (const auto screen = screen_.lock())
        std::make_shared<RVSetServicesViewController>(RVSetServicesViewController::Use::OneTap)->presentFrom(*screen);
}

void ShareDispatch::selectViewDidClickCancelBtn() {
    if (const auto screen = screen_.lock(); screen && hooks_.didCancel)
        hooks_.didCancel();
}

void ShareDispatch::withItems(std::function<void()> action) {
    const Prepared proceed = base::tied(this, [this, action = std::move(action)](bool succeeded) {
        preparing_ = false;
        if (succeeded && !record().shareKitItemArray.empty())
            action();
        else
            selectView_->dismiss();
    });
    preparing_ = true;
    if (hooks_.prepareItems)
        hooks_.prepareItems(proceed);
    else
        proceed(true);
}

void ShareDispatch::openComposer() {
    // The record may still hold an earlier share when the screen fills it late.
    if (!hooks_.prepareItems && record().isMixed())
        showNotice("Tip", localized("Sharing the photo and video together is not supported"));
    else
        hooks_.openComposer();
}

void ShareDispatch::mail() {
    if (record().totalSize() > kLargestMail)
        showNotice("Attention", localized("Attachement is larger than 15MB. Please make it smaller."));
    else
        RVThirdPartySharer(RVThirdPartySharer::Type::Mail).showFiles();
}

void ShareDispatch::sendToInstagram() {
    withOnePhoto("Instagram support uploading one photo each time. Only one photo will be uploaded now.", this, [this] {
        instagram_ = std::make_shared<RVInstagramSharer>(record().shareKitItemArray.front(), selectView_);
        instagram_->setShowFromFrame(selectView_->instagramFrame());
        if (!instagram_->send())
            selectView_->dismiss();
    });
}

void ShareDispatch::sendToWeChat(Target target) {
    using Scene = RVWeiXinSharer::Scene;
    const Scene scene = target == Target::WeChatChat ? Scene::Chat : Scene::Timeline;
    withOnePhoto("WeChat support uploading one photo each time. Only one photo will be uploaded now.", this,
                 [scene] { RVWeiXinSharer(scene, record().shareKitItemArray.front()).send(); });
}

}  // namespace share
