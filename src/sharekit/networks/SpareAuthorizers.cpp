#include "sharekit/networks/SpareAuthorizers.h"

using namespace sharekit;

namespace {

constexpr int kInstagramTokenSeconds = 999899999;

}  // namespace

RVKInstagramAuthorize::RVKInstagramAuthorize()
    : RVKOAuthV2({
          .snsName = "Instagram",
          .section = "instagram",
          .loginPage = {"api", "/oauth/authorize"},
          .token = {"api", "/oauth/access_token"},
          .refreshTokenExpiresTime = kInstagramTokenSeconds,
      }) {}

qint64 RVKInstagramAuthorize::lifetimeOf(const Record&) const {
    return kInstagramTokenSeconds;
}

void RVKInstagramAuthorize::getUserInfo(const Record& grant) {
    finishLogin({grant.string("user.id"), grant.string("user.username")});
}

RVKYouKuAuthorize::RVKYouKuAuthorize()
    : RVKOAuthV2({
          .snsName = "YouKu",
          .section = "youku",
          .token = {"api", "/v2/oauth2/token"},
          .refresh = OAuth2Profile::Refresh::WithSecret,
          .refreshTokenExpiresTime = 999989999,
      }) {}

void RVKYouKuAuthorize::setCredentials(const QString& loginName, const QString& password) {
    loginName_ = loginName;
    password_ = password;
}

void RVKYouKuAuthorize::prepareLogin() {
    if (loginName_.isEmpty() || password_.isEmpty())
        end(kNoCredentials, &RVKAuthorizeDelegate::authorizationDidGetPrepared);
    else
        showLoginPage(tokenURL());
}

void RVKYouKuAuthorize::continueLogin(const Record&) {
    requestGrant({{"grant_type", "password"}, {"username", loginName_}, {"password", password_}});
}

void RVKYouKuAuthorize::getUserInfo(const Record&) {
    finishLoginAs(loginName_, loginName_);
}
