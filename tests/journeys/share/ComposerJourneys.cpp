#include "frame/RVConfiguration.h"
#include "journeys/share/ShareJourney.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Localization.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/Button.h"
#include "screens/gallery/RVGalleryViewController.h"
#include "screens/gallery/RVThumbnailView.h"
#include "screens/share/composer/RVKPlaceHolderTextView.h"
#include "screens/share/composer/RVMSNSUploadView.h"
#include "screens/share/composer/RVMSNSViewController.h"
#include "screens/share/composer/keyboards/StockPhrases.h"
#include "screens/share/targets/RVMSNSCellView.h"
#include "screens/share/widgets/RVKPickerAddNewCell.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/RVNetworkManager.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"
#include "support/share/Accounts.h"

namespace {

using sharekit::SharerType;

class Composer : public test::ShareJourney {
protected:
    void openWithPhotos(int count, RVSceneTag origin = RVSceneTag::Home) {
        library::Selection selection;
        for (int i = 0; i < count; ++i)
            selection.push_back({.index = i, .DBIndex = addPhoto()->itemID(), .bSelected = true});
        launch();
        if (origin != scene())
            goTo(origin);
        record().setShareItemArray(selection);
        goTo(RVSceneTag::Share);
    }

    std::shared_ptr<RVKSharer> addTickedAccount(SharerType network) {
        const auto account = test::logIn(standIn, network);
        for (const auto& listed : share::addableNetworks()) {
            if (listed->sharerType() == network)
                account->setIconName(listed->iconName());
        }
        account->featureSettingsDict()[share::kIsChecked] = true;
        return account;
    }

    void send(net::NetworkStatus link = net::NetworkStatus::WiFi) {
        RVNetworkManager::manager().reachabilityChanged(link);
        tapText(localized("Send"));
        wait();
    }

    /// Lets the uploads' delays pass while the network works.
    [[nodiscard]] bool queueEnds() {
        return test::waitUntil([&] {
            clock().advance(1);
            return service().isFinishQueue();
        });
    }

    void dismissNotice(const QString& message) {
        ASSERT_TRUE(dialog());
        EXPECT_EQ(dialog()->message(), message);
        tapText("OK");
        wait();
    }

    static RVShareConfiguration& record() { return RVConfiguration::instance().shareConfiguration; }
    static RVKShareService& service() { return RVKShareService::shareService(); }

    test::StandIn standIn;
};

TEST_F(Composer, ANewUserIsToldWhatIsMissingAndLogsInWithoutLeaving) {
    openWithPhotos(1);
    screenshot("composer-new-user");
    send();
    dismissNotice("Please select a social site first!");
    tapPicture("AtIcon.png");
    dismissNotice("Please add a social site first!");

    ASSERT_EQ(share::defaultNetworks(false).front()->sharerType(), SharerType::Facebook);
    const auto buttons = findAll<ui::Button>();
    const auto add = std::ranges::find_if(buttons, [](ui::Button* button) { return button->title() == "Add"; });
    ASSERT_NE(add, buttons.end());
    answerLoginPage([&] { tap(**add); }, kAllow);
    ASSERT_TRUE(loginEnds([] { return !service().sharers().empty(); }));
    wait(0.4);
    EXPECT_TRUE(sees("Logged in Successfully"));
    EXPECT_TRUE(test::waitUntil([] { return service().sharers()[0]->featureSettingsDict().contains("Album"); }));
    wait(1);

    tapText("Facebook");
    tapPicture("PoundIcon.png");
    dismissNotice("The selected social site does not support this function!");

    tapPicture("AccSet.png");
    tapText("Remove");
    tapText("OK");
    tapText("Done");
    wait();
    EXPECT_FALSE(find<RVMSNSCellView>());

    tapPicture("ButnCapture.png");
    wait(1);
    EXPECT_EQ(scene(), RVSceneTag::Capture);
}

TEST_F(Composer, ThreePhotosGoToTwoAccountsEachWithItsOwnText) {
    test::setDeviceValue("location", "latitude", "43.25");
    test::setDeviceValue("location", "longitude", "-4.75");
    test::setDeviceValue("location", "place", "Picos de Europa");
    addTickedAccount(SharerType::Sina);
    addTickedAccount(SharerType::Twitter);
    openWithPhotos(3);

    tap(*find<RVKPlaceHolderTextView>());
    type("Up here ");
    tapPicture("SmileIcon.png");
    tapText("^_^");
    screenshot("composer-emoticons");
    flick({600, 850}, {100, 850});
    wait(1);
    screenshot("composer-emoticons-2");
    EXPECT_EQ(find<ui::PageControl>()->currentPage(), 1);
    const ui::PageControl& dots = *find<ui::PageControl>();
    tap(pointOf(dots, {5, dots.height() / 2}));
    wait(1);
    EXPECT_EQ(dots.currentPage(), 0);
    const auto* keys = dynamic_cast<const ui::ScrollView*>(dots.superview()->subviews().front().get());
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->contentOffset(), QPointF());

    const QString friends = R"({"users": [{"idstr": "1", "name": "Amy", "screen_name": "Amy"},
                                           {"idstr": "2", "name": "张三", "screen_name": "张三"}], "total_number": 2})";
    standIn.script("friendships/friends", {.body = friends, .headers = {}, .fault = {}});
    tapPicture("AtIcon.png");
    ASSERT_TRUE(comesToSee("Amy"));
    tapText("Amy");
    tap(find<ui::SearchBar>()->field());
    type("zs");
    wait();
    tapText("张三");
    screenshot("composer-friends");
    tapText("Back");
    wait();
    tapPicture("PoundIcon.png");
    ASSERT_TRUE(test::waitUntil([&] { return texts().join(' ').contains("Sunset"); }));
    tapText(texts().filter("Sunset").front());
    tapText("Back");
    wait();
    tapPicture("GPSIconOff.png");
    EXPECT_TRUE(sees("11") && findPicture("AtNumber.png") && findPicture("SmileIcon.png"));
    screenshot("composer");

    standIn.script("update_with_media", {.body = {}, .status = 500, .headers = {}, .fault = "drop"});
    send();
    screenshot("composer-uploading");
    ASSERT_TRUE(queueEnds());
    screenshot("composer-upload-failed");
    EXPECT_EQ(texts().count("Upload Completed"), 3);
    standIn.forgetScripts();
    for (int i = 0; i < 3; ++i)
        tapPicture("RVKSend_RetryBtn.png");
    ASSERT_TRUE(queueEnds());
    EXPECT_EQ(texts().count("Upload Completed"), 6);

    const std::map<QString, QVariantMap> expected{
        {"sina",
         {{"status", "分享图片 Up here ^_^ @Amy @张三  #Sunset#  #Glimmora#"},
          {"visible", "0"},
          {"lat", "43.250000"},
          {"long", "-4.750000"}}},
        {"twitter", {{"status", "Up here ^_^ #Glimmora "}, {"lat", "43.250000"}, {"long", "-4.750000"}}},
    };
    std::set<std::pair<QString, QByteArray>> files;
    for (auto upload : standIn.uploads()) {
        upload.fields.remove("access_token");
        EXPECT_EQ(upload.fields, expected.at(upload.network));
        files.emplace(upload.network, upload.md5);
    }
    EXPECT_EQ(files.size(), 6u);
    EXPECT_EQ(standIn.rejections(), QStringList());

    tapText("Done");
    wait();
    EXPECT_FALSE(find<RVMSNSUploadView>());
    tapText("Home");
    wait(1);
    EXPECT_EQ(scene(), RVSceneTag::Home);
    EXPECT_TRUE(record().shareItemArray.empty());
}

TEST_F(Composer, AKaixinAccountWithOnlyTheNetworksOwnAlbumsUploadsIntoANewOne) {
    standIn.script("album/show", {.body = R"({"data": [{"albumid": "0", "title": "Portraits"},
                                                       {"albumid": 0, "title": "Diary"}]})",
                                  .times = 1});
    openWithPhotos(2);
    tapPicture("AccSet.png");
    answerLoginPage([&] { tapButtonOf("开心网"); }, kAllow);
    ASSERT_TRUE(loginEnds([] { return !service().sharers().empty(); }));
    ASSERT_TRUE(test::waitUntil([&] { return !standIn.requests("album/show").empty() && service().isFinishQueue(); }));
    wait(2);
    tapText("Done");
    wait();
    tapText(service().sharers().at(0)->userName());
    tapPicture("SNSDetail.png");
    wait(1);
    screenshot("composer-kaixin");
    EXPECT_FALSE(sees("Diary") || sees("Portraits"));

    send();
    ASSERT_TRUE(queueEnds());
    EXPECT_EQ(texts().count("Upload Completed"), 2);
    const auto created = standIn.requests("album/create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]["params"].toMap()["title"], "Glimmora");
    for (const auto& upload : standIn.uploads())
        EXPECT_EQ(upload.fields["albumid"], "73");
    EXPECT_EQ(service().sharers().at(0)->featureSettingsDict()["Album"], "Glimmora");
    EXPECT_EQ(standIn.rejections(), QStringList());
}

TEST_F(Composer, TheQueueIsHeldByItsQuestionsAndGoesOnAfterThem) {
    addTickedAccount(SharerType::Twitter);
    openWithPhotos(2);
    send(net::NetworkStatus::NotReachable);
    tapText("Cancel");
    EXPECT_FALSE(find<RVMSNSUploadView>());
    send(net::NetworkStatus::NotReachable);
    tapText("OK");
    wait();

    ui::Application::instance().suspend();
    ui::Application::instance().resume();
    wait(3);
    EXPECT_EQ(dialog()->message(), "Do you want to resume from previous session?");
    ASSERT_TRUE(comesToSee("Upload Completed"));
    wait(3);
    EXPECT_TRUE(sees("Waiting"));
    tapText("OK");

    // With only the running upload left, nothing is asked.
    ui::Application::instance().suspend();
    ui::Application::instance().resume();
    EXPECT_TRUE(service().serviceEnabled());
    tapText("Exit");
    EXPECT_EQ(dialog()->message(), "Uploading now. Still exit?");
    tapText("OK");
    wait(3);
    EXPECT_FALSE(find<RVMSNSUploadView>());
    EXPECT_EQ(standIn.uploads().size(), 1u);
}

TEST_F(Composer, ADoubleClickOnSendOrDoneSendsOnceAndAsksNothing) {
    addTickedAccount(SharerType::Twitter);
    openWithPhotos(1);
    RVNetworkManager::manager().reachabilityChanged(net::NetworkStatus::WiFi);
    const QPointF sendAndExit(730, 22);
    doubleTap(sendAndExit);
    wait();
    ASSERT_FALSE(dialog());
    ASSERT_TRUE(queueEnds());

    doubleTap(sendAndExit);
    wait();
    EXPECT_FALSE(find<RVMSNSUploadView>());
    EXPECT_EQ(standIn.uploads().size(), 1u);
}

TEST_F(Composer, ARowThatWasOutOfSightComesIntoViewAndShowsItsProgress) {
    addTickedAccount(SharerType::Twitter);
    openWithPhotos(1);
    constexpr int kItems = 30;
    record().setShareItemArray(library::Selection(kItems, record().shareItemArray.front()));
    standIn.script("update_with_media", {.body = {}, .headers = {}, .fault = "stall"});
    send();
    for (int tag = 0; tag < kItems - 1; ++tag)
        service().cancelTaskWithTag(tag);
    service().doTask();
    wait(3);
    EXPECT_TRUE(comesToSee("99.9%"));
}

TEST_F(Composer, ItemsAreRemovedInTheGridAndAddedInTheGallery) {
    openWithPhotos(6, RVSceneTag::Gallery);
    const library::Selection all = record().shareItemArray;
    record().shareKitItemArray.front()->setThumbnailData({});
    tapPicture("AddMore.png");
    screenshot("composer-grid");
    tap(pointOf(*findPicture("NoThumbnail.png"), {5, 5}));
    wait();
    EXPECT_EQ(record().shareItemArray, library::Selection(all.begin() + 1, all.end()));
    EXPECT_TRUE(sees("5"));
    const auto* grid = find<RVKImagePreveiwView>();
    tap(pointOf(*grid, {grid->width() - 10, grid->height() - 10}));
    wait();
    EXPECT_FALSE(find<RVKImagePreveiwView>());
    tapPicture("AddMore.png");
    for (int i = 0; i < 5; ++i)
        tapPicture("ThumRemove.png");
    EXPECT_FALSE(find<RVKImagePreveiwView>());
    send();
    dismissNotice("Please add a photo or a video first!");
    screenshot("composer-no-items");

    tapPicture("NOfileBG.png");
    tap(*find<RVThumbnailItemView>());
    screenshot("composer-gallery");
    tapText("Share");
    wait();
    EXPECT_TRUE(screen<RVMSNSViewController>() && sees("1"));
    tapPicture("AddMore.png");
    tapPicture("AddmoreThumb.png");
    wait();
    EXPECT_FALSE(find<RVKImagePreveiwView>());
    auto thumbs = findAll<RVThumbnailItemView>();
    ASSERT_EQ(thumbs.size(), 6u);
    std::ranges::sort(thumbs, {}, [&](const ui::View* thumb) { return centerOf(*thumb).x(); });
    tap(*thumbs.front());
    screenshot("composer-add-more");
    tapText("Share");
    wait();
    EXPECT_TRUE(screen<RVMSNSViewController>() && sees("2"));
    EXPECT_EQ(record().shareKitItemArray.size(), 2u);

    tapText("Gallery");
    wait(1);
    EXPECT_TRUE(screen<RVGalleryViewController>());
}

TEST_F(Composer, OptionsAndPhrasesSurviveARestart) {
    base::UserDefaults::standard().setValue("AppleLanguages", QVariantList{"zh-Hans"});
    addTickedAccount(SharerType::Flickr);
    openWithPhotos(2);
    tapPicture("SNSDetail.png");
    tap(*findAll<ui::TextField>().front());
    pressKey(Qt::Key_A, Qt::ControlModifier);
    type("山顶");
    wait();
    screenshot("composer-options-zh");
    tapText(localized("Public"));
    wait();
    tapText(localized("Only Me"));
    tapText("返回");
    wait(1);

    QStringList phrases = share::stockPhrases();
    tapPicture("SentencesIcon.png");
    tapText(phrases[1]);
    EXPECT_EQ(find<RVKPlaceHolderTextView>()->text(), phrases[1]);
    tapPicture("RVKCustomKeyboard_ExpressionsDeleteBtn.png");
    EXPECT_EQ(find<RVKPlaceHolderTextView>()->text(), phrases[1].chopped(1));
    screenshot("composer-phrases-zh");
    tapPicture("RVKCustomKeyboard_EditBtn.png");
    tap(*find<RVKPickerAddNewCell>());
    type("晚安");
    pressKey(Qt::Key_Return);
    wait();
    phrases << "晚安";
    screenshot("composer-phrases-editor-zh");
    tapText("编辑");
    wait();
    screenshot("composer-phrases-editing-zh");
    const ui::TableCell& first = *find<ui::TableView>()->cellAt({0, 0});
    const QPointF grip = pointOf(first, {first.width() - 45, first.height() / 2});
    drag(grip, grip + QPointF(0, first.height() * 1.1));
    phrases.move(0, 1);
    const ui::TableCell* moved = find<ui::TableView>()->cellAt({0, 0});
    const auto controls = findAll<ui::Button>();
    const auto remove = std::ranges::find(controls, moved, &ui::View::superview);
    ASSERT_NE(remove, controls.end());
    tap(**remove);
    tapText("删除");
    wait();
    phrases.removeAt(0);
    EXPECT_EQ(find<ui::TableView>()->cellAt({0, 0})->textLabel().text(), phrases[0]);
    tapText("返回");
    wait();

    send();
    ASSERT_TRUE(queueEnds());
    screenshot("composer-upload-zh");
    quit();
    EXPECT_EQ(base::UserDefaults().value("RVUsefulExpressions").toStringList(), phrases);
    service().sharers().clear();
    service().loadSharers();
    const QVariantMap& settings = service().sharers().at(0)->featureSettingsDict();
    EXPECT_EQ(settings["Title"], "山顶");
    EXPECT_EQ(settings["Privacy"], "Only Me");
    EXPECT_EQ(standIn.uploads().at(0).fields["title"], "山顶");
}

}  // namespace
