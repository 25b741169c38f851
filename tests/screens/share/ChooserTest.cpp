#include "controls/RVRotatableNaviationController.h"
#include "platform/base/Localization.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/RefreshHeader.h"
#include "screens/share/pickers/RVFriendsViewController.h"
#include "screens/share/pickers/RVTopicsViewController.h"
#include "screens/share/pickers/StoredLists.h"
#include "screens/share/targets/RVKFriendsChooseCell.h"
#include "screens/share/targets/RVMSNSPageChooseCell.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/networks/Networks.h"
#include "support/Waiting.h"
#include "support/share/Accounts.h"
#include "support/share/StandIn.h"
#include "support/ui/UiTest.h"

namespace {

using enum sharekit::SharerType;
using Account = std::shared_ptr<RVKSharer>;

RVKUser friendNamed(const QString& name, const QString& remark = {}) {
    return {sharekit::ModelNetwork::Sina, {{"idstr", name}, {"name", name}, {"screen_name", name}, {"remark", remark}}};
}

template <typename Item>
QStringList namesOf(const std::vector<Item>& items) {
    QStringList names;
    for (const Item& item : items) {
        if constexpr (std::is_pointer_v<Item>)
            names << item->name;
        else
            names << item.name;
    }
    return names;
}

TEST(ChooserList, FriendsAreFiledAndFoundByTheirSpelling) {
    share::ChooserList<RVKUser> list;
    list.setRecent({friendNamed("Zoe Smith")});
    list.setItems({friendNamed("张三"), friendNamed("zack"), friendNamed("Chloé", "老板"), friendNamed("4 (a*)")});

    QStringList sections;
    for (const auto& section : list.sections())
        sections << section.indexTitle + ':' + namesOf(section.rows).join(',');
    EXPECT_EQ(sections, QStringList({"Ⓡ:Zoe Smith", "#:4 (a*)", "C:Chloé", "Z:zack,张三"}));

    const std::pair<const char*, QStringList> searches[] = {
        {"zs", {"张三"}},   {"sz", {}},        {"三", {"张三"}},  {"z", {"张三", "zack"}}, {"LOE", {"Chloé"}},
        {"záck", {"zack"}}, {"lb", {"Chloé"}}, {"(", {"4 (a*)"}}, {"*", {"4 (a*)"}},       {".", {}},
    };
    for (const auto& [text, found] : searches)
        EXPECT_EQ(namesOf(list.search(text)), found) << text;
}

TEST(ChooserList, TheFiveLastChosenAreRecent) {
    const Account account = sharekit::makeSharer(Sina);
    const auto recentAfter = [&](const QString& initials) {
        std::vector<RVKUser> chosen;
        for (const QChar name : initials)
            chosen.push_back(friendNamed(name));
        share::rememberRecent(*account, chosen);
        return namesOf(share::recentOf<RVKUser>(*account)).join("");
    };
    EXPECT_EQ(recentAfter("abcde"), "edcba");
    EXPECT_EQ(recentAfter("b"), "bedca");
    EXPECT_EQ(recentAfter("f"), "fbedc");
}

class Chooser : public test::UiTest {
protected:
    template <typename Screen, typename Chosen>
    void open(const std::vector<Account>& accounts, Chosen& chosen) {
        const auto container = std::make_shared<RVRotatableNaviationController>(
            std::make_shared<Screen>(accounts, chosen, [&chosen](const Chosen& result) { chosen = result; }));
        container->setModalStyle(ui::ViewController::ModalStyle::FormSheet);
        stage().controller()->present(container);
        wait();
    }
    void openFriends(const std::vector<Account>& accounts) { open<RVFriendsViewController>(accounts, friends); }
    void openTopics(const std::vector<Account>& accounts) { open<RVTopicsViewController>(accounts, topics); }

    void goBack() {
        tapText(localized("Back"));
        wait();
    }

    void pullDown() {
        const QPointF top = pointOf(*find<ui::TableView>(), {200, 40});
        drag(top, top + QPointF(0, 300));
    }

    ui::RefreshHeader& refreshHeader() const {
        for (const auto& view : find<ui::TableView>()->subviews()) {
            if (auto* header = dynamic_cast<ui::RefreshHeader*>(view.get()))
                return *header;
        }
        throw std::runtime_error("the table cannot be pulled down");
    }

    [[nodiscard]] bool comesToSee(const QString& text) {
        return test::waitUntil([&] { return sees(text); });
    }

    int checkedRows() const {
        return int(std::ranges::count_if(findAll<share::ChooseCell>(), &share::ChooseCell::isChecked));
    }

    test::StandIn standIn;
    Account sina = test::logIn(standIn, Sina);
    share::ChosenFriends friends;
    share::ChosenTopics topics;
};

TEST_F(Chooser, FriendsAreChosenPerAccountAndFetchedOnce) {
    const Account tencent = test::logIn(standIn, Tencent);
    const std::vector accounts{sharekit::makeSharer(Kaixin), sina, sina, tencent};
    openFriends(accounts);
    ASSERT_EQ(findAll<RVMSNSPageChooseCell>().size(), 2u);
    ASSERT_TRUE(comesToSee("42nd Street 1"));
    tapText("42nd Street 1");

    tap(*find<ui::TextField>());
    type("zs 25");
    wait();
    tapText("张三 25");
    screenshot("share-friends-search");
    tap(*find<RVMSNSPageChooseCell>());
    ASSERT_TRUE(comesToSee("张三 25")) << "the search goes on in the other account's list";
    EXPECT_EQ(checkedRows(), 0);
    goBack();
    EXPECT_EQ(namesOf(friends[sina->accountKey()]), QStringList({"42nd Street 1", "张三 25"}));
    EXPECT_TRUE(friends[tencent->accountKey()].empty());

    const std::size_t requests = standIn.requests().size();
    openFriends(accounts);
    screenshot("share-friends");
    EXPECT_EQ(checkedRows(), 3) << "two recent rows, and one of them again in the list";
    tapText("42nd Street 1");
    EXPECT_EQ(checkedRows(), 1);
    goBack();
    EXPECT_EQ(namesOf(friends[sina->accountKey()]), QStringList{"张三 25"});
    EXPECT_EQ(standIn.requests().size(), requests);
}

TEST_F(Chooser, PullingDownReplacesTheListUnlessItFails) {
    share::storeFriends(*sina, {friendNamed("Old", "pal")});
    openFriends({sina});
    standIn.script("friends.json", {.body = {}, .headers = {}, .fault = "drop"});
    pullDown();
    ASSERT_TRUE(test::waitUntil([&] { return !refreshHeader().isLoading(); }));
    wait(0.3);
    EXPECT_TRUE(sees("A network error has occurred."));
    EXPECT_TRUE(sees("Old (pal)"));
    wait(2);
    EXPECT_EQ(find<ui::TableView>()->contentOffset().y(), 0);

    standIn.forgetScripts();
    pullDown();
    ASSERT_TRUE(comesToSee("42nd Street 1"));
    EXPECT_EQ(share::storedFriends(*sina)->size(), 250u);
}

TEST_F(Chooser, AnAvatarIsDownloadedOnce) {
    standIn.script("avatar", {.body = "P3 1 1 255 255 0 0\n", .headers = {}, .fault = {}});
    RVKUser user = friendNamed("Amy");
    user.profileImageURL = standIn.origin() + "/sina/api/avatar";
    share::storeFriends(*sina, {user});
    const auto showsAvatar = [&] {
        return screenshot().pixelColor(centerOf(*find<ui::RemoteImageView>()).toPoint()) == Qt::red;
    };

    openFriends({sina});
    ASSERT_TRUE(test::waitUntil(showsAvatar));
    goBack();
    openFriends({sina});
    EXPECT_TRUE(showsAvatar());
    EXPECT_EQ(standIn.requests("avatar").size(), 1u);
}

TEST_F(Chooser, TopicsComeFromEachNetworkInItsOwnForm) {
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList{"zh-Hans"});
    const std::vector accounts{sina, test::logIn(standIn, Tencent), test::logIn(standIn, Twitter)};
    openTopics(accounts);
    const QStringList picks{"#旅行#", "#美食#", "#Sunset "};
    for (int tab = 0; tab < 3; ++tab) {
        tap(*findAll<RVMSNSPageChooseCell>().at(tab));
        ASSERT_TRUE(comesToSee(picks[tab]));
        tapText(picks[tab]);
    }
    goBack();
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ(topics[accounts[tab]->accountKey()].at(0).topicValue(), picks[tab]);

    openTopics(accounts);
    screenshot("share-topics-zh");
    EXPECT_EQ(texts().count("#旅行#"), 2);
    EXPECT_EQ(checkedRows(), 2);

    tap(*find<ui::TextField>());
    type("street");
    wait();
    EXPECT_TRUE(sees("#StreetPhotography#"));
    EXPECT_FALSE(sees("#旅行#") || sees("#美食#"));
}

TEST_F(Chooser, AFailureShowsOnlyOnItsOwnAccountAndTheQueueMovesOn) {
    const Account twitter = test::logIn(standIn, Twitter);
    share::storeTopics(*sina, {RVKTopic(sharekit::ModelNetwork::Sina, {{"name", "Old"}})});
    standIn.script("trends/weekly", {.body = {}, .headers = {}, .fault = "drop"});
    openTopics({sina, twitter});

    // The loop does not turn between these two, so the first task is still running at the second.
    refreshHeader().triggered();
    find<RVMSNSPageChooseCell>()->send(ui::Control::kTouchUpInside);
    ASSERT_TRUE(comesToSee("#Sunset "));
    wait(0.3);
    EXPECT_EQ(RVKShareService::shareService().tasks().front()->status(), RVKShareTask::Status::Failed);
    EXPECT_FALSE(sees("A network error has occurred."));
}

TEST_F(Chooser, AReplyWithoutTopicsIsNotKept) {
    standIn.script("trends/weekly", {.body = QVariantMap{{"trends", QVariantMap()}}, .headers = {}, .fault = {}});
    openTopics({sina});
    ASSERT_TRUE(comesToSee("No Data"));
    wait(0.2);
    EXPECT_TRUE(sees("Refresh failed"));
    EXPECT_FALSE(share::storedTopics(*sina));

    standIn.forgetScripts();
    standIn.script("trends/weekly", {.body = {}, .headers = {}, .fault = "stall"});
    wait(2);
    pullDown();
    wait(1);
    screenshot("share-topics-refreshing");
    EXPECT_TRUE(sees("Updating, please wait…"));
    EXPECT_EQ(find<ui::TableView>()->contentOffset().y(), -60);
}

}  // namespace
