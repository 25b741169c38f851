#include "controls/RVSwitch.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "screens/share/targets/RVMSNSScrollView.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/RVKSharer.h"
#include "support/ui/UiTest.h"

namespace {

using enum sharekit::SharerType;
using Account = std::shared_ptr<RVKSharer>;
using Accounts = std::vector<Account>;

class AccountList : public test::UiTest, public base::Object, public share::AccountListHost {
protected:
    static Accounts& accounts() { return RVKShareService::shareService().sharers(); }

    static Account addAccount(sharekit::SharerType network, const QString& user, const QVariantMap& settings = {}) {
        const share::Networks networks = share::addableNetworks();
        const Account account = *std::ranges::find(networks, network, &RVKSharer::sharerType);
        account->restore({{"userID", user},
                          {"userName", user},
                          {"RVKSharerIconName", account->iconName()},
                          {"featureSettingsDict", settings}});
        accounts().push_back(account);
        return account;
    }

    /// The first account's, as the next launch would read them.
    static QVariantMap savedSettings() {
        const Accounts live = std::exchange(accounts(), {});
        RVKShareService::shareService().loadSharers();
        return std::exchange(accounts(), live).front()->featureSettingsDict();
    }

    void open(double height = 700) {
        const auto screen = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<ui::NavigationController>(screen);
        show(navigation);
        list = screen->view()->add<RVMSNSScrollView>(QRectF(0, 10, 600, height), this);
        list->reloadSharers();
        list->updateAllCellChecked();
        wait();
    }

    void toggleRow(int row) {
        tap(list->cellArray().at(row)->dropDownButton());
        wait();
    }

    void retype(int field, const QString& text) {
        ui::TextField* input = findAll<ui::TextField>().at(field);
        tap(pointOf(*input, {input->width() + 15, 15}));
        type(text);
        pressKey(Qt::Key_Return);
        wait();
    }

    QStringList layout() const {
        QStringList rows;
        for (const auto& cell : list->cellArray())
            rows << QString("%1@%2").arg(cell->sharer()->userID()).arg(cell->frame().top());
        return rows << QString::number(list->contentSize().height());
    }

    share::UploadItems itemsToShare() const override { return items; }
    void didCheckedCellArrayChange() override { reported = list->checkedSharerArray(); }
    void loginWithSharer(const RVKSharer& network) override { asked = network.className(); }
    void setServicesAction() override { asked = "accounts"; }
    void didTextFieldBecomeFirstResponder(ui::TextField&) override { asked = "keyboard"; }
    bool forbidShowAlertView() const override { return quiet; }
    void pushOptionPicker(std::shared_ptr<ui::ViewController> picker) override { navigation->push(picker); }

    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<RVMSNSScrollView> list;
    share::UploadItems items;
    Accounts reported;
    QString asked;
    bool quiet = false;
};

TEST_F(AccountList, SuggestsNetworksWhileThereIsNoAccount) {
    const Account only = addAccount(Twitter, "a", {{"IsChecked", true}});
    open();
    EXPECT_FALSE(sees("Add"));
    EXPECT_TRUE(list->cellArray().front()->dropDownButton().isHidden());

    list->removeItem(*only);
    wait();
    screenshot("share-accounts-suggested");
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(texts().count("Add"), 3);
    tapText("Add");
    EXPECT_EQ(asked, share::defaultNetworks(false).at(2)->className());
    tapText("Add More");
    EXPECT_EQ(asked, "accounts");
}

TEST_F(AccountList, RowsFollowLoginsAndLogouts) {
    const Account first = addAccount(Sina, "a");
    const Account twitter = addAccount(Twitter, "b", {{"IsChecked", true}});
    open();
    toggleRow(0);
    EXPECT_TRUE(list->addItemNoRepeat(addAccount(Sina, "c")));
    EXPECT_EQ(layout(), QStringList({"a@0", "c@90", "b@140", "240"}));

    addAccount(Flickr, "without a row");
    EXPECT_TRUE(list->addItemNoRepeat(addAccount(Flickr, "d")));
    list->removeItem(*first);
    EXPECT_EQ(layout(), QStringList({"c@0", "b@50", "d@100", "200"}));

    const Account again = addAccount(Twitter, "b");
    EXPECT_FALSE(list->addItemNoRepeat(again));
    EXPECT_EQ(list->checkedSharerArray(), Accounts{again});
}

TEST_F(AccountList, OnlyNetworksThatTakeTheItemsAreTicked) {
    items = {std::make_shared<RVKUploadItem>()};
    items.front()->shareType = RVKUploadItem::ShareType::Photo;
    const Account youtube = addAccount(YouTube, "films", {{"IsChecked", true}});
    const Account sina = addAccount(Sina, "a");
    const Account twitter = addAccount(Twitter, "b");
    open();
    tap(*list->cellArray()[2]);
    tap(*list->cellArray()[1]);
    EXPECT_EQ(reported, Accounts({sina, twitter}));
    EXPECT_EQ(savedSettings()["IsChecked"], false);

    tap(*list->cellArray()[0]);
    wait();
    EXPECT_TRUE(sees("Can't upload photos to YouTube."));
    EXPECT_EQ(list->checkedSharerArray(), Accounts({sina, twitter}));
}

TEST_F(AccountList, AnOpenedRowScrollsIntoSight) {
    addAccount(Twitter, "a");
    addAccount(Sina, "b");
    addAccount(Flickr, "c");
    open(120);
    toggleRow(1);
    EXPECT_EQ(list->contentOffset().y(), 50 + 80 + 10 - 120);
    list->setContentOffset({0, 100});
    toggleRow(2);
    EXPECT_EQ(list->contentOffset().y(), 140) << "the top of a row that is too tall";
}

TEST_F(AccountList, OptionsAreStoredUntranslatedAndKeptOverDefaults) {
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList{"zh-Hans"});
    addAccount(Flickr, "Mia", {{"Title", ""}});
    open();
    toggleRow(0);
    retype(1, "sea, sky");
    EXPECT_EQ(asked, "keyboard");
    tapText("公开");
    wait();
    tapText("仅自己可见");
    tapText("返回");
    wait();
    EXPECT_TRUE(sees("仅自己可见"));
    screenshot("share-accounts-options-zh");
    EXPECT_EQ(savedSettings(),
              QVariantMap({{"Title", ""}, {"Tags", "sea, sky"}, {"Privacy", "Only Me"}, {"IsChecked", false}}));
}

TEST_F(AccountList, TheFirstAlbumServesUntilAnotherIsPicked) {
    const Account account = addAccount(QQZone, "Mia", {{"IsChecked", true}});
    addAccount(Youku, "Leo");
    addAccount(Twitter, "Zoe");
    open();
    toggleRow(0);
    share::storeRecords(*account, {QVariantMap{{"albumid", "1"}, {"name", QString::fromLatin1("旅行")}},
                                   QVariantMap{{"albumid", "2"}, {"name", "美食"}}});
    list->updateCellWithSharer(*account);
    tap(*find<RVSwitch>());
    tapText("旅行");
    wait();
    tapText("美食");
    tapText("Back");
    wait();
    list->updateCellWithSharer(*account);
    toggleRow(1);
    screenshot("share-accounts-options");

    const QVariantMap saved = savedSettings();
    EXPECT_EQ(QVariantList({saved["Album"], saved["albumid"], saved["SendFeed"], saved["Title"]}),
              QVariantList({"美食", "2", "0", "Glimmora"}));
}

TEST_F(AccountList, BadYoukuTagsAreStoredWithAComplaint) {
    const Account account = addAccount(Youku, "Leo");
    open();
    toggleRow(0);
    retype(1, "  ");
    EXPECT_TRUE(sees("YouKu video must have at least one label"));
    EXPECT_EQ(account->featureSettingsDict()["Tags"], "");
    tapText("OK");
    wait();

    quiet = true;
    retype(1, " a");
    EXPECT_FALSE(dialog());
    EXPECT_EQ(account->featureSettingsDict()["Tags"], " a");
}

TEST(YoukuTags, EachLabelWeighsAtLeastTwo) {
    for (const char* good : {"ab,cd", "ab,cd,", "ab cd，ef", "中"})
        EXPECT_FALSE(share::hasSingleLetter(good)) << good;
    for (const char* bad : {"a", "ab, cd", "ab,,cd", ",ab", "ab，c", "一"})
        EXPECT_TRUE(share::hasSingleLetter(bad)) << bad;
}

}  // namespace
