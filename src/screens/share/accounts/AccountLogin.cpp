#include "screens/share/accounts/AccountLogin.h"

#include "platform/base/Localization.h"
#include "platform/device/Usage.h"
#include "screens/share/Tasks.h"
#include "screens/share/accounts/AccountSettings.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/networks/Networks.h"

namespace share {
namespace {

using sharekit::Method;

const QString kLoginEvent = QStringLiteral("Share_Lgoin");
const QString kNetworkErrorText = QStringLiteral("A network error has occurred.");

RVKShareService& service() {
    return RVKShareService::shareService();
}

}  // namespace

AccountLogin::~AccountLogin() {
    if (!loginView_)
        return;
    loginView_->setDelegate(nullptr);
    loginView_->dismiss(false);
    service().cleanTasks();
}

void AccountLogin::start(const RVKSharer& network) {
    if (loginView_)
        return;
    sharer_ = sharekit::makeSharer(network.sharerType());
    sharer_->setIconName(network.iconName());

    loginView_ = std::make_shared<RVKOAuthView>(sharer_);
    loginView_->setDelegate(this);
    loginView_->setOauthDelegate(this);
    loginView_->show();
    runAlone(std::make_shared<RVKShareTask>(sharer_, Method::Login, sharekit::loginParams(this)), this);
}

void AccountLogin::authorizationDidGetPrepared(RVKAuthorize& authorizer) {
    if (authorizer.errorCode() != sharekit::kNoError)
        loginDidFail(authorizer.errorCode());
    else if (loginView_)
        loginView_->startWithURL(QUrl(authorizer.requestURL()));
}

void AccountLogin::oauthViewDidReceiveData(RVKOAuthView& popup) {
    sharer_->oauth().didReceiveData(popup.responseData());
}

void AccountLogin::oauthViewDidFailLoad(RVKOAuthView& popup) {
    if (popup.errorCode() == sharekit::kNetworkError)
        disMissAndErrorString(kNetworkErrorText);
}

void AccountLogin::rvkpopupViewWillClose(RVKPopupView&) {
    loginView_->setOauthDelegate(nullptr);
    base::cancelPerforms(this);
    service().cleanTasks();
}

void AccountLogin::rvkpopupViewDidClose(RVKPopupView&) {
    loginView_ = nullptr;
    if (hooks_.didClose)
        hooks_.didClose();
}

void AccountLogin::shareServiceTaskDidFinish(RVKShareTask& task) {
    if (task.method() == Method::Login)
        loginDidFinish();
    else if (task.method() == Method::Albums || task.method() == Method::Folders)
        storeList(task);
    service().doTask();
}

void AccountLogin::shareServiceTaskDidFail(RVKShareTask& task) {
    if (task.method() == Method::Login)
        loginDidFail(task.errorCode());
}

void AccountLogin::loginDidFinish() {
    const bool follows = loginView_->willFollowFlag();
    loginView_->dismiss();
    device::logEvent(kLoginEvent, {{"Share_LoginSucceed", sharer_->sharerName()}});
    hooks_.showMessage(localized("Logged in Successfully"));
    if (!hooks_.didLogIn(sharer_))
        return;
    service().saveSharers();

    const auto queue = [this](Method method) { service().addTask(std::make_shared<RVKShareTask>(sharer_, method)); };
    if (shareHasAlbum(*sharer_) || shareHasFolder(*sharer_))
        queue(listMethodOf(*sharer_));
    if (follows)
        queue(Method::Follow);
}

void AccountLogin::loginDidFail(int errorCode) {
    if (!loginView_)
        return;
    const bool unreachable = errorCode == sharekit::kNetworkError;
    // An authorizer that cannot prepare its page fails the task as well; the failure is counted once.
    base::cancelPerforms(this);
    base::performAfter(this, loginView_->delayBeforeClosing(), [this, unreachable] {
        if (!unreachable) {
            const QString& network = sharer_->sharerName();
            device::logEvent(kLoginEvent, {{"Share_LoginFailed", network}});
            device::logEvent("Share_LoginFailedErrorCode", {{network, QString::number(sharer_->errorCode())}});
        }
        disMissAndErrorString(unreachable ? kNetworkErrorText : "Login failed.");
    });
}

void AccountLogin::storeList(const RVKShareTask& task) {
    RVKSharer& account = *task.sharer();
    if (const auto records = recordsInReply(account, task.responseData())) {
        storeRecords(account, *records);
        updateDefaultAlbumForShare(account);
        hooks_.didStoreList(task.sharer());
    }
}

void AccountLogin::disMissAndErrorString(const QString& key) {
    loginView_->dismiss();
    hooks_.showMessage(localized(key));
}

void removeAccount(const std::shared_ptr<RVKSharer>& account) {
    runAlone(std::make_shared<RVKShareTask>(account, Method::Logout), nullptr);
    service().removeExistSharer(*account);
    service().cleanTasks();
}

}  // namespace share
