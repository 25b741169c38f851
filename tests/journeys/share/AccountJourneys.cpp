#include "journeys/share/ShareJourney.h"
#include "platform/base/Files.h"
#include "platform/net/Cookies.h"
#include "screens/share/accounts/AccountSettings.h"
#include "screens/share/accounts/RVKOAuthView.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/RVKSharer.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"

/// Inside its own library, the web engine deletes one of its objects as a smaller type.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

/// It also never frees what it sets up for the life of the process, its fonts among them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngine\nleak:libfontconfig\n";
}

namespace {

class Accounts : public test::ShareJourney {
protected:
    void openAccounts() {
        launchAndShare({addPhoto()});
        tapText("Set Quick Share Account");
        wait();
    }

    void logIn(const QString& network) {
        const std::size_t before = accounts().size();
        answerLoginPage([&] { tapButtonOf(network); }, kAllow);
        ASSERT_TRUE(loginEnds([&] { return accounts().size() > before; }));
        wait(0.4);
        EXPECT_TRUE(sees("Logged in Successfully"));
        EXPECT_FALSE(find<RVKOAuthView>());
        screenshot("share-accounts-toast");
        wait(1);
    }

    [[nodiscard]] bool isToldOfNetworkError() {
        return test::waitUntil([&] {
            wait(0.2);
            return sees("A network error has occurred.") && !find<RVKOAuthView>();
        });
    }

    static RVKShareService::Sharers& accounts() { return RVKShareService::shareService().sharers(); }
};

TEST_F(Accounts, AreAddedThroughTheirLoginPagesKeptChosenAndRemoved) {
    test::StandIn standIn;
    standIn.script("dialog/oauth", {.body = "<script>document.cookie = 'session=1'; location.reload()</script>",
                                    .headers = {{"Content-Type", "text/html"}},
                                    .fault = {},
                                    .times = 1});
    openAccounts();
    screenshot("share-accounts-empty");
    logIn("Facebook");
    EXPECT_TRUE(net::cookies::all().join().contains("session=1"));
    ASSERT_TRUE(test::waitUntil([] { return accounts()[0]->featureSettingsDict().contains("Album"); }));
    logIn("Twitter");
    EXPECT_EQ(standIn.rejections(), QStringList());

    tapText(accounts()[1]->userName());
    screenshot("share-accounts-onetap");
    const auto chosen = share::oneTapAccount();
    ASSERT_TRUE(chosen);
    tapText("Done");
    wait();

    accounts().clear();
    RVKShareService::shareService().loadSharers();
    ASSERT_EQ(accounts().size(), 2u);
    EXPECT_TRUE(share::oneTapAccount()->isSameAccount(*chosen));
    EXPECT_EQ(share::chosenAlbumIndex(*accounts()[0]), 0);
    EXPECT_TRUE(accounts()[1]->oauth().isSessionValid());

    const QString token = chosen->oauth().OAuthInfoSavedFilePath();
    ASSERT_TRUE(base::fileExists(token));
    goTo(RVSceneTag::Setting);
    tapText("Set Up");
    wait();
    screenshot("share-accounts");
    tapButtonOf(chosen->sharerName(), "Remove");
    tapText("OK");
    EXPECT_EQ(accounts().size(), 1u);
    EXPECT_FALSE(share::oneTapAccount());
    EXPECT_FALSE(base::fileExists(token));
    tapText("Back");
    wait();
    EXPECT_TRUE(sees("Set Up"));
}

TEST_F(Accounts, ARefusalAddsNothingAndASinaLoginFollowsUs) {
    test::StandIn standIn;
    openAccounts();
    answerLoginPage([&] { tapButtonOf("新浪微博"); }, {0xD9, 0xDC, 0xE1});
    ASSERT_TRUE(loginEnds([] { return RVKShareService::shareService().tasks().empty(); }));
    wait();
    EXPECT_FALSE(find<RVKOAuthView>());
    EXPECT_TRUE(accounts().empty());

    logIn("新浪微博");
    EXPECT_TRUE(test::waitUntil([&] { return standIn.requests("friendships/create").size() == 1; }));
}

TEST_F(Accounts, ANetworkThatIsNotSetUpOrDownIsANetworkError) {
    const QString closedPort = "http://127.0.0.1:81/";
    openAccounts();
    for (const bool setUp : {false, true}) {
        for (const char* network : {"Facebook", "Twitter"}) {
            SCOPED_TRACE(network);
            for (const char* key : {"api", "login", "key", "secret", "redirect"})
                test::setServiceValue(QString(network).toLower(), key, setUp ? closedPort + key : "");
            tapButtonOf(network);
            ASSERT_TRUE(isToldOfNetworkError());
            wait(2);
        }
    }
}

}  // namespace
