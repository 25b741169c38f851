#include "platform/ui/NavigationController.h"
#include "screens/share/accounts/RVKPickerViewController.h"
#include "sharekit/RVKSharer.h"
#include "support/Waiting.h"
#include "support/share/Accounts.h"
#include "support/share/StandIn.h"
#include "support/ui/UiTest.h"

namespace {

using sharekit::SharerType;

class AlbumPicker : public test::UiTest, public base::Object, public RVKPickerViewControllerDelegate {
protected:
    void open(SharerType network, const QVariantMap& settings = {}) {
        account = test::logIn(standIn, network);
        account->featureSettingsDict() = settings;
        auto picker = std::make_shared<RVKPickerViewController>(account);
        picker->setDelegate(this);
        show(std::make_shared<ui::NavigationController>(picker));
    }

    void add(const QString& name) {
        tapText("Add");
        type(name);
        screenshot("share-picker-adding");
        tapText("Done");
    }

    [[nodiscard]] bool isTold(const QString& message) {
        const bool told = test::waitUntil([&] { return sees(message); });
        screenshot("share-picker-message");
        wait(2);
        return told && !sees(message);
    }

    void pickerViewControllerDidSelect(RVKPickerViewController&, const share::Option& option) override {
        share::chooseAlbum(*account, option);
    }

    test::StandIn standIn;
    std::shared_ptr<RVKSharer> account;
};

TEST_F(AlbumPicker, AnAlbumIsCreatedOnceAndItsChoiceSurvivesARefresh) {
    open(SharerType::Facebook, {{"id", "404"}, {"Album", "Deleted"}});
    add("Holiday");
    ASSERT_TRUE(isTold("Album Added"));
    EXPECT_FALSE(account->featureSettingsDict().contains("Album"));

    const share::Options albums = share::albumOptions(*account);
    add("Holiday");
    ASSERT_TRUE(isTold("Album Added"));
    EXPECT_EQ(share::albumOptions(*account), albums);

    tapText("Holiday");
    tapText("Refresh");
    ASSERT_TRUE(isTold("Refresh successful"));
    EXPECT_EQ(account->featureSettingsDict()["Album"], "Holiday");
    EXPECT_TRUE(findPicture("SelectIcon.png"));
    screenshot("share-picker");
}

TEST_F(AlbumPicker, FoldersAreAddedAndAFailureLeavesThemAlone) {
    open(SharerType::Kanbox);
    add("Trips");
    ASSERT_TRUE(isTold("Folder Added"));
    EXPECT_TRUE(sees("/") && sees("/Trips"));

    const std::size_t requests = standIn.requests().size();
    tapText("Add");
    type("Junk");
    tapText("Cancel");
    wait();
    EXPECT_EQ(standIn.requests().size(), requests);
    tapText("Add");
    pressKey(Qt::Key_A, Qt::ControlModifier);
    type("Notes");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(isTold("Folder Added"));
    EXPECT_TRUE(sees("/Notes") && !sees("/Junk"));

    standIn.script("kanbox/api/0/list", {.body = {}, .headers = {}, .fault = "drop"});
    tapText("Refresh");
    ASSERT_TRUE(isTold("A network error has occurred."));
    EXPECT_TRUE(sees("/Trips"));
}

}  // namespace
