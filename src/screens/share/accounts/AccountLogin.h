#pragma once

#include "screens/share/accounts/RVKOAuthView.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/auth/RVKAuthorize.h"

namespace share {

/// Adds accounts on behalf of a screen: the popup, the login task, the usage events, and afterwards the tasks that
/// fetch the albums or folders and follow our account. From start() on it is the share service's delegate.
class AccountLogin : public base::Object,
                     public RVKAuthorizeDelegate,
                     public RVKOAuthViewDelegate,
                     public RVKPopupViewDelegate,
                     public RVKShareServiceDelegate {
public:
    using Account = std::shared_ptr<RVKSharer>;

    struct Hooks {
        /// For the screen's toast; the text is in the user's language.
        std::function<void(const QString&)> showMessage;
        /// The service lists the account by now. False leaves out the tasks that follow a login.
        std::function<bool(const Account&)> didLogIn;
        /// Its albums or folders were stored, and the first was chosen unless there was a choice.
        std::function<void(const Account&)> didStoreList;
        /// The popup has gone, however the login ended.
        std::function<void()> didClose = {};
    };

    /// The screen owns it; the popup goes when it does.
    explicit AccountLogin(Hooks hooks) : hooks_(std::move(hooks)) {}
    ~AccountLogin() override;

    /// Logs in a new account of that network, with its icon.
    void start(const RVKSharer& network);

private:
    void authorizationDidGetPrepared(RVKAuthorize& authorizer) override;
    void oauthViewDidReceiveData(RVKOAuthView& popup) override;
    void oauthViewDidFailReceiveData(RVKOAuthView& popup) override { popup.dismiss(); }
    void oauthViewDidFailLoad(RVKOAuthView& popup) override;
    void rvkpopupViewWillClose(RVKPopupView&) override;
    void rvkpopupViewDidClose(RVKPopupView&) override;
    void shareServiceTaskDidFinish(RVKShareTask& task) override;
    void shareServiceTaskDidFail(RVKShareTask& task) override;

    void loginDidFinish();
    void loginDidFail(int errorCode);
    void storeList(const RVKShareTask& task);
    void disMissAndErrorString(const QString& key);

    Hooks hooks_;
    Account sharer_;
    std::shared_ptr<RVKOAuthView> loginView_;
};

/// Logs the account out, which deletes its token, and takes it off the service's list.
void removeAccount(const std::shared_ptr<RVKSharer>& account);

}  // namespace share
