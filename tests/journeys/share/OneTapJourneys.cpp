#include "journeys/share/ShareJourney.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "screens/share/accounts/AccountSettings.h"
#include "screens/share/chooser/OneTapButton.h"
#include "screens/share/chooser/RVSNSSelectView.h"
#include "screens/share/upload/RVOneTapUploadView.h"
#include "sharekit/RVKSharer.h"
#include "support/Waiting.h"
#include "support/share/Accounts.h"

namespace {

using sharekit::SharerType;

class OneTap : public test::ShareJourney {
protected:
    test::StandIn standIn;
};

TEST_F(OneTap, AnUploadIsCancelledFailsIsRetriedAndGivesItsLink) {
    useOutbox();
    const auto account = addOneTapAccount(standIn, SharerType::Twitter);
    standIn.script("update_with_media", {.body = {}, .headers = {}, .fault = "stall", .times = 1});
    launchAndShare({addPhoto()});
    screenshot("share-chooser-account");
    tapText(account->userName());
    wait(3);
    EXPECT_FALSE(find<RVSNSSelectView>());
    ASSERT_TRUE(comesToSee("99.9%"));
    ASSERT_TRUE(test::waitUntil([&] { return standIn.stalled() == 1; }));
    screenshot("share-onetap-uploading");
    tapPicture("RVKSend_CancelBtn.png");
    EXPECT_TRUE(sees("Cancelled!") && sees("Done"));

    standIn.script("update_with_media", {.body = {}, .headers = {}, .fault = "drop"});
    tapPicture("RVKSend_RetryBtn.png");
    EXPECT_TRUE(sees("Exit"));
    wait(2);
    ASSERT_TRUE(comesToSee("A network error has occurred."));

    standIn.forgetScripts();
    standIn.script("update_with_media",
                   {.body = R"({"errors": [{"code": 187}]})", .status = 403, .headers = {}, .fault = {}, .times = 1});
    tapPicture("RVKSend_RetryBtn.png");
    wait(2);
    const QString duplicate = "Duplicate contents cannot be uploaded to the site!";
    ASSERT_TRUE(comesToSee(duplicate));
    for (const auto* label : findAll<ui::Label>())
        EXPECT_TRUE(label->text() != duplicate || label->font() == ui::font(10));

    tapPicture("RVKSend_RetryBtn.png");
    wait(2);
    ASSERT_TRUE(comesToSee("Upload Completed"));
    turnDevice(ui::Orientation::Portrait);
    screenshot("share-onetap-done");
    EXPECT_EQ(standIn.uploads().size(), 1u);

    for (const char* action : {"Copy Link", "Send Link via SMS", "Open Link with Safari"}) {
        tapPicture("RVKSend_ShareBtn.png");
        tapText(action);
        wait();
    }
    const QString link = ui::pasteboard::text();
    EXPECT_TRUE(link.startsWith("http") && sees(link));
    EXPECT_EQ(delivered("sms.txt"), "Photos/Videos created with Glimmora: " + link);
    EXPECT_EQ(delivered("link.txt"), link);

    tapText("Done");
    wait();
    EXPECT_FALSE(find<RVOneTapUploadView>());
    EXPECT_TRUE(RVKShareService::shareService().tasks().empty());
}

TEST_F(OneTap, TheAccountsDisclosureChangesTheAccount) {
    addOneTapAccount(standIn, SharerType::Twitter);
    const auto other = test::logIn(standIn, SharerType::Flickr);
    launchAndShare({addPhoto()});
    tap(*find<share::OneTapButton>()->disclosure());
    wait();
    EXPECT_FALSE(find<RVSNSSelectView>());
    screenshot("share-onetap-choice");
    tapText(other->sharerName());
    tapText("Done");
    wait();
    ASSERT_TRUE(share::oneTapAccount());
    EXPECT_TRUE(share::oneTapAccount()->isSameAccount(*other));
}

class EveryNetwork : public OneTap, public testing::WithParamInterface<int> {};

TEST_P(EveryNetwork, AcceptsAOneTapUpload) {
    const auto account = addOneTapAccount(standIn, SharerType(GetParam()));
    const bool video = account->features() & sharekit::kVideos;
    const auto record = video ? addVideo() : addPhoto();
    launchAndShare({record});
    tapText(account->userName());
    ASSERT_TRUE(test::waitUntil([&] {
        clock().advance(1);
        return sees("Done");
    }));

    EXPECT_TRUE(sees("Upload Completed")) << texts().join('|').toStdString();
    EXPECT_EQ(standIn.rejections(), QStringList());
    ASSERT_EQ(standIn.uploads().size(), 1u);
    if (video) {
        EXPECT_EQ(base::readFile(standIn.uploads()[0].file), base::readFile(record->filePath()));
    }
}

INSTANTIATE_TEST_SUITE_P(OneTap, EveryNetwork, testing::Range(int(SharerType::Flickr), int(SharerType::YouTube) + 1));

TEST_F(OneTap, ANetworkThatCannotTakeTheItemIsRefused) {
    const auto account = addOneTapAccount(standIn, SharerType::YouTube);
    launchAndShare({addPhoto()});
    tapText(account->userName());
    EXPECT_TRUE(sees("Can't upload photos to YouTube."));
    EXPECT_TRUE(find<RVSNSSelectView>());
    EXPECT_FALSE(find<RVOneTapUploadView>());
}

}  // namespace
