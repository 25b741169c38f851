#include "controls/RVSwitch.h"
#include "frame/RVConfiguration.h"
#include "library/RVAPVInfo.h"
#include "library/RVDBMgr.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/ui/Application.h"
#include "screens/home/RVHomeViewController.h"
#include "screens/home/RVLongTimeUpdateView.h"
#include "screens/home/RVSingleView.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"
#include "support/journey/Journey.h"

#include <QDir>

namespace {

struct Home : test::Journey {
    /// With blank screens for the scenes that the wheel leads to.
    void launchAlone() {
        auto scenes = app::scenes();
        for (const RVSceneTag scene : {RVSceneTag::Capture, RVSceneTag::Gallery}) {
            scenes[scene] = [this](RVSceneTag, const SceneInfo& info) {
                picking = info.galleryState;
                return std::make_shared<ui::ViewController>();
            };
        }
        launch(std::move(scenes));
        wait(3);
    }

    void tapPicture(const QString& name) { tap(*findPicture(name)); }
    /// The fifth visit to the camera from a store's page brings the rating prompt.
    void openTheRatingPrompt() {
        test::setServiceValue("store", "page", "https://store.example/glimmora");
        RVConfiguration::instance().stepIntoCameraTimes = 5;
        RVConfiguration::instance().firstMark = 0;
        launch();
        tapPicture("homeCapture");
        wait(2);
    }
    RVSwitch& switchBeside(const QString& caption) {
        for (auto* label : findAll<ui::Label>()) {
            if (label->text() == caption)
                return dynamic_cast<RVSwitch&>(*label->superview()->subviews().back());
        }
        throw std::runtime_error("There is no such row");
    }

    std::optional<RVGalleryState> picking;
};

TEST_F(Home, EachItemOpensItsScene) {
    launchAlone();
    screenshot("home");
    for (const auto& [icon, target, state] :
         {std::tuple{"homeCapture", RVSceneTag::Capture, std::optional<RVGalleryState>()},
          {"homeGallery", RVSceneTag::Gallery, {}},
          {"homeStitch", RVSceneTag::Gallery, RVGalleryState::CollageNew},
          {"homeEdit", RVSceneTag::Gallery, RVGalleryState::PickForEdit}}) {
        tapPicture(icon);
        ASSERT_TRUE(waitFor([&] { return scene() == target; }, 3)) << icon;
        EXPECT_EQ(picking, state) << icon;
        wait();
        goTo(RVSceneTag::Home);
    }
}

TEST_F(Home, TheWheelCoastsToRestInPortrait) {
    launchAlone();
    turnDevice(ui::Orientation::Portrait);
    screenshot("home-portrait");
    flick({600, 600}, {300, 600});
    wait(4);
    EXPECT_EQ(centerOf(*findAll<RVSingleView>().back()), QPointF(384, 570));
    EXPECT_EQ(scene(), RVSceneTag::Home);
}

TEST_F(Home, MinimisingDuringAnEntryOpensTheTappedItem) {
    launchAlone();
    press(centerOf(*findPicture("homeEdit")));
    release();
    ui::Application::instance().suspend();
    ui::Application::instance().resume();
    ASSERT_TRUE(waitFor([&] { return scene() == RVSceneTag::Gallery; }, 3));
    EXPECT_EQ(picking, RVGalleryState::PickForEdit);
}

TEST_F(Home, ASwitchHoldsAfterARestartAndAboutOpens) {
    base::writeFile(device::photoLibraryFolder() + "/Camera", "a file in the way of the album");
    launchAlone();
    tapPicture("settingIcon");
    screenshot("settings");
    tap(switchBeside("Large photos"));
    scroll({150, 400}, {0, -800});
    tap(switchBeside("Also save to Camera Roll"));
    tapText("OK");
    EXPECT_FALSE(switchBeside("Also save to Camera Roll").isOn());
    EXPECT_FALSE(sees("Rate Glimmora™")) << "there is no store";
    tapText("About");
    screenshot("about");
    EXPECT_TRUE(sees("Vesion 1.0.0"));
    tapText("Done");
    EXPECT_TRUE(sees("Settings"));
    quit();
    EXPECT_TRUE(RVConfiguration().photoBig);
}

TEST_F(Home, AboutMarksItsCreditsRightToLeftOnlyForHebrewAndArabic) {
    launchAlone();
    tapPicture("settingIcon");
    scroll({150, 400}, {0, -800});
    const QString credits = localized("CopyrightDetailString");
    for (const auto& [language, marked] : {std::pair{"he", true}, {"ar", true}, {"he-IL", false}, {"en", false}}) {
        base::UserDefaults::standard().setValue("AppleLanguages", QStringList{language});
        tapText("About");
        EXPECT_EQ(sees(u'\u200F' + credits), marked) << language;
        EXPECT_EQ(sees(credits), !marked) << language;
        tapText("Done");
    }
}

TEST_F(Home, SpeaksChinese) {
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList{"zh-Hans"});
    launchAlone();
    tapPicture("settingIcon");
    screenshot("settings-chinese");
    EXPECT_TRUE(sees("照片日期水印"));
}

TEST_F(Home, TheRatingPromptHoldsTheWheelUntilItIsAnswered) {
    openTheRatingPrompt();
    EXPECT_EQ(scene(), RVSceneTag::Home);
    tapText("Later");
    EXPECT_EQ(RVConfiguration().stepIntoCameraTimes, 0);
    EXPECT_TRUE(RVConfiguration().needAutoShowRating);
}

TEST_F(Home, TheReviewPageOpensFromThePromptAndFromTheSettings) {
    const QDir outbox(test::scratchPath("outbox"));
    test::setDeviceValue("handoffs", "outbox", outbox.path());
    test::setServiceValue("store", "review", "https://store.example/review/%@");
    test::setServiceValue("store", "id", "42");
    openTheRatingPrompt();
    tapText("Rate/review");
    wait();
    EXPECT_FALSE(RVConfiguration().needAutoShowRating);
    EXPECT_EQ(base::readFile(outbox.filePath("0001-link.txt")), "https://store.example/review/42");

    goTo(RVSceneTag::Home);
    tapPicture("settingIcon");
    scroll({150, 400}, {0, -800});
    tapText("Rate Glimmora™");
    wait();
    EXPECT_EQ(outbox.entryList(QDir::Files), QStringList({"0001-link.txt", "0002-link.txt"}));
}

TEST_F(Home, FilesWithoutADatabaseAreImportedBehindTheOverlay) {
    writePhoto(base::documentsPath("DCIM/IMG_7.jpg"));
    launch();
    ASSERT_TRUE(waitFor([&] { return !find<RVLongTimeUpdateView>(); }));
    EXPECT_TRUE(RVAPVInfo::apvInfoWithFileName("IMG_7.jpg"));
    EXPECT_FALSE(RVConfiguration().needRebuildDB);
    tapPicture("settingIcon");
    EXPECT_TRUE(sees("Settings"));
}

TEST_F(Home, QuittingStopsTheImportAndLeavesItForTheNextLaunch) {
    writePhoto(base::documentsPath("DCIM/IMG_7.jpg"));
    RVConfiguration::instance().needRebuildDB = true;
    home::FirstStartPass pass;
    {
        // Holds the import at its first file.
        const auto database = RVDBMgr::instance().lockDB();
        pass.start([] { ADD_FAILURE() << "it ran to its end"; });
        base::notifications().post(ui::kQuitRequested);
    }
    ASSERT_TRUE(test::waitUntil([] { return !base::isBackgroundBusy(); }));
    base::turnMainLoop();
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 0);
    EXPECT_TRUE(home::FirstStartPass::isDue());
}

}  // namespace
