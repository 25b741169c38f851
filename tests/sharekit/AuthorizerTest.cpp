#include "platform/base/Paths.h"
#include "platform/net/Cookies.h"
#include "sharekit/ShareFixture.h"
#include "sharekit/auth/OAuth1Signature.h"
#include "sharekit/networks/Networks.h"
#include "sharekit/networks/SpareAuthorizers.h"
#include "support/Waiting.h"

#include <QFileInfo>

using namespace sharekit;
using Status = RVKAuthorize::Status;

namespace {

using Authorizer = ShareFixture;

TEST(OAuth1Signature, OrdersNamesWithoutCaseAndEncodesValuesTwice) {
    const OAuth1Credentials credentials{"key", "secret", {}, {}, "1", "n"};
    const QVariantMap params{{"Z", "1"}, {"a", "b c"}};
    EXPECT_EQ(signatureBaseString("GET", "https://h/p", params, credentials),
              "GET&https%3A%2F%2Fh%2Fp&a%3Db%2520c%26oauth_consumer_key%3Dkey%26oauth_nonce%3Dn"
              "%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D1%26Z%3D1");
    EXPECT_THAT(
        authorizationHeader("GET", "https://h/p", params, credentials).toStdString(),
        testing::StartsWith(R"(OAuth oauth_timestamp="1", oauth_nonce="n", oauth_signature_method="HMAC-SHA1", )"
                            R"(oauth_consumer_key="key", a="b%20c", Z="1", oauth_signature=")"));
}

TEST(ServiceSettings, AHostIsReachedOverTlsUnlessItNamesAScheme) {
    base::writeFile(base::configPath("services.ini"), "[n]\napi=a.example:8443/\nlogin=http://b.example\n");
    const ServiceSettings settings("n");
    EXPECT_EQ(settings.address({"api", "/v2/"}), "https://a.example:8443/v2/");
    EXPECT_EQ(settings.address({"login", "/x"}), "http://b.example/x");
    EXPECT_EQ(settings.address({"upload", "/x"}), "");
}

TEST_F(Authorizer, ANetworkWithoutSettingsIsUnreachable) {
    const Sharer kanbox = logIn(SharerType::Kanbox);
    base::removePath(base::configPath("services.ini"));
    EXPECT_EQ(run(kanbox, Method::Folders)->errorCode(), kNetworkError);
    for (const SharerType network : {SharerType::Sina, SharerType::Twitter})
        EXPECT_EQ(test::runLogin(standIn, makeSharer(network))->errorCode(), kNetworkError);
}

TEST_F(Authorizer, ALoginShowsNoPageWhileTheTokenIsValidOrCanBeRefreshed) {
    const Sharer kanbox = logIn(SharerType::Kanbox);
    clock.advance(3599);
    EXPECT_EQ(begin(kanbox, Method::Login)->status(), TaskStatus::Finished);
    clock.advance(2);
    EXPECT_FALSE(kanbox->oauth().isSessionValid());
    EXPECT_EQ(run(kanbox, Method::Login)->status(), TaskStatus::Finished);
    EXPECT_TRUE(kanbox->oauth().isSessionValid());
    EXPECT_EQ(service.sharers().size(), 1u);

    clock.advance(3601);
    standIn.script("0/token", {.body = R"({"error": "invalid_grant"})", .status = 400});
    EXPECT_EQ(run(kanbox, Method::Folders)->errorCode(), kFailure);
    EXPECT_EQ(kanbox->oauth().errorCode(), RVKAuthorize::kNoRefresh);
}

TEST_F(Authorizer, ATokenWithoutALifetimeLastsAlsoAfterARestart) {
    standIn.script("oauth/token", {.body = R"({"access_token": "t", "user": {"id": 5, "name": "A"}})"});
    logIn(SharerType::RenRen);
    clock.advance(365 * 24 * 3600);
    reloadAccounts();
    EXPECT_TRUE(service.sharers().at(0)->oauth().isSessionValid());
}

TEST_F(Authorizer, ARequestTokenIsNoSession) {
    const Sharer twitter = makeSharer(SharerType::Twitter);
    begin(twitter, Method::Login);
    runUntil([&] { return !twitter->oauth().requestURL().isEmpty(); });
    service.cleanTasks();
    EXPECT_EQ(twitter->oauth().status(), Status::Cancelled);
    EXPECT_EQ(test::runLogin(standIn, twitter)->status(), TaskStatus::Finished);
    EXPECT_EQ(twitter->userName(), "Ada");
}

TEST_F(Authorizer, ARefreshThatAScreenBeganDoesNotEndTheRunningTask) {
    const Sharer tencent = logIn(SharerType::Tencent);
    standIn.script("add_pic", {.fault = "stall"});
    const Task upload = begin(tencent, Method::UploadPhoto, {{"pic", photo()}});
    runUntil([&] { return standIn.stalled() == 1; });
    tencent->oauth().refreshAccessToken();
    runUntil([&] { return tencent->oauth().status() == Status::Finished; });
    EXPECT_EQ(upload->status(), TaskStatus::Running);
    EXPECT_EQ(service.sharers().size(), 1u);
}

TEST_F(Authorizer, AUserIdCannotLeadOutOfTheTokenFolder) {
    standIn.script("0/info", {.body = R"({"email": "../../../escaped"})"});
    logIn(SharerType::Kanbox);
    reloadAccounts();
    const RVKAuthorize& restored = service.sharers().at(0)->oauth();
    EXPECT_TRUE(restored.isSessionValid());
    EXPECT_EQ(QFileInfo(restored.OAuthInfoSavedFilePath()).canonicalPath(),
              QFileInfo(base::libraryPath("ShareInfo/Kanbox")).canonicalFilePath());
}

TEST_F(Authorizer, ALoginClearsAllCookiesOrThoseOfItsOwnHosts) {
    for (const auto& [network, left] :
         {std::pair{SharerType::Youku, 2}, {SharerType::QQZone, 1}, {SharerType::Flickr, 1}, {SharerType::Sina, 0}}) {
        net::cookies::insert("own=1; domain=127.0.0.1; path=/");
        net::cookies::insert("other=1; domain=.example.org; path=/");
        logIn(network);
        EXPECT_EQ(net::cookies::all().size(), left) << int(network);
    }
}

TEST_F(Authorizer, TheSpareOnesLogIn) {
    test::ConsentingUser user(standIn);
    RVKInstagramAuthorize instagram;
    instagram.setDelegate(&user);
    instagram.startAuthorization();
    runUntil([&] { return instagram.status() != Status::Working; });
    clock.advance(7200);
    EXPECT_TRUE(instagram.isSessionValid());
    EXPECT_EQ(instagram.userName(), "Ada");

    RVKYouKuAuthorize youku;
    youku.setCredentials("ada", "");
    youku.startAuthorization();
    EXPECT_EQ(youku.errorCode(), RVKAuthorize::kNoCredentials);
    youku.setCredentials("ada", "correct horse");
    youku.startAuthorization();
    youku.didReceiveData({});
    runUntil([&] { return youku.status() != Status::Working; });
    EXPECT_TRUE(youku.isSessionValid());
    EXPECT_FALSE(base::readFile(youku.OAuthInfoSavedFilePath()).value().contains("horse"));
}

}  // namespace
