#pragma once

#include "platform/base/Object.h"
#include "screens/share/chooser/RVSNSSelectViewDelegate.h"

class RVInstagramSharer;
class RVSNSSelectView;
namespace ui {
class ViewController;
}

namespace share {

/// What a screen's Share button does: it shows the chooser and carries out the choice with the items of the settings'
/// share record. Mail, Instagram, WeChat, the one-tap upload and its account settings are the same everywhere and are
/// done here; the screen supplies the rest. All that it shows follows the window's turns by itself.
///
///     share_ = std::make_shared<share::ShareDispatch>(*this, share::ShareDispatch::Hooks{
///         .origin = share::ShareDispatch::Origin::Viewer, .openComposer = ..., .copyToAlbum = ...});
///     RVConfiguration::instance().shareConfiguration.setShareItemArray(selection);
///     share_->showChooser();
class ShareDispatch : public base::Object, public RVSNSSelectViewDelegate {
public:
    /// The gallery may share several items, and so has no one-tap button.
    enum class Origin { Gallery, Viewer, Editor, Collage };
    using Prepared = std::function<void(bool succeeded)>;

    /// The screen is alive while any of them runs.
    struct Hooks {
        Origin origin;
        /// Not called for a selection that mixes photos and videos.
        std::function<void()> openComposer;
        std::function<void()> copyToAlbum;
        /// For a screen that fills the share record only once a hand-off or the one-tap upload has been chosen. It
        /// answers on the main thread, now or later; until then further choices are ignored.
        std::function<void(Prepared)> prepareItems = {};
        /// The chooser's Cancel button.
        std::function<void()> didCancel = {};
    };

    /// The screen owns the dispatch, which takes the chooser away when it goes.
    ShareDispatch(ui::ViewController& screen, Hooks hooks);
    ~ShareDispatch() override;

    void showChooser();

private:
    void selectViewJumpto(Target target) override;
    void chooseOneTap(const std::shared_ptr<RVKSharer>& account) override;
    void clickOneTapSharerSetting() override;
    void selectViewDidClickCancelBtn() override;
    QString shareSourceName() const override;

    void withItems(std::function<void()> action);
    void openComposer();
    void mail();
    void sendToInstagram();
    void sendToWeChat(Target target);

    Weak<ui::ViewController> screen_;
    Hooks hooks_;
    bool preparing_ = false;
    std::shared_ptr<RVSNSSelectView> selectView_;
    std::shared_ptr<RVInstagramSharer> instagram_;
};

}  // namespace share
