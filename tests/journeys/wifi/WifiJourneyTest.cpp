#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/Application.h"
#include "screens/gallery/RVThumbnailView.h"
#include "support/FullDisk.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/journey/Journey.h"
#include "transfer/ServedLibrary.h"

#include <QFileInfo>
#include <QTcpServer>

namespace {

constexpr quint16 kPort = 8080;

class Wifi : public test::Journey {
protected:
    void openWifiPage() {
        launch();
        goTo(RVSceneTag::Gallery, {.galleryState = RVGalleryState::NormalView});
        const ui::View* button = findPicture("WiFiShare.png");
        ASSERT_TRUE(button);
        tap(*button);
        wait();
    }
    void closeWifiPage() {
        tap({100, 700});
        wait();
    }

    static QString address() { return QString("http://%1:%2").arg(networkAddress()).arg(kPort); }
    static bool serverAnswers() { return test::run("curl", {"-sf", "--noproxy", "*", address()}).status == 0; }
};

TEST_F(Wifi, TheServerRunsOnlyWhileThePageIsOnShowInTheForeground) {
    addPhoto();
    openWifiPage();
    screenshot("wifi");
    EXPECT_EQ(texts().count(address()), 2);
    EXPECT_TRUE(serverAnswers());

    ui::Application::instance().suspend();
    EXPECT_FALSE(sees(address()));
    EXPECT_FALSE(serverAnswers());
    ui::Application::instance().resume();
    EXPECT_TRUE(sees(address()));
    EXPECT_TRUE(serverAnswers());

    closeWifiPage();
    ui::Application::instance().suspend();
    ui::Application::instance().resume();
    EXPECT_FALSE(serverAnswers());
}

TEST_F(Wifi, NoAddressIsShownWhenThePortIsTaken) {
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList{"zh-Hans"});
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress(networkAddress()), kPort));
    addPhoto();
    openWifiPage();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->title(), "提示");
    tapText("确定");
    wait();
    screenshot("wifi-chinese");
    EXPECT_FALSE(sees(address()));
}

TEST_F(Wifi, AnUploadToAFullDiskLeavesNothingAndCanBeRepeated) {
    const QString photo = writePhoto(test::scratchPath("sent.jpg"), {64, 48});
    const auto upload = [&] {
        test::run("curl", {"-s", "--noproxy", "*", "-F", "newfile=@" + photo, address() + "/upload"});
    };
    addPhoto();
    openWifiPage();
    // No room for the file, and then none for its record.
    for (const qint64 room : {base::fileSize(photo) - 1, base::fileSize(photo)}) {
        const test::FullDisk disk(room);
        upload();
        EXPECT_FALSE(base::fileExists(library::mediaPath("sent.jpg")));
        EXPECT_EQ(RVAPVInfo::itemCountWithType(), 1);
    }
    upload();
    EXPECT_TRUE(RVAPVInfo::apvInfoWithFileName("sent.jpg"));
}

// An upload whose body arrived whole while the page was on show is taken in even once the page has closed, as its
// file may still be on its way to the disk then. One that comes in while the user selects is listed once the
// selection ends.
TEST_F(Wifi, AnUploadTakenInAfterThePageHasClosedIsListed) {
    addPhoto();
    openWifiPage();
    closeWifiPage();
    const auto takeIn = [&](const QString& name) {
        const QString upload = writePhoto(base::temporaryPath(name + ".tmp"));
        transfer::ServedLibrary::didUploadFile(name, upload, [] {});
        wait();
        ASSERT_TRUE(RVAPVInfo::apvInfoWithFileName(name));
    };
    takeIn("late.jpg");
    EXPECT_EQ(findAll<RVThumbnailItemView>().size(), 2U);

    const ui::View* select = findPicture("selectButton.png");
    ASSERT_TRUE(select);
    tap(*select);
    takeIn("later.jpg");
    tapText("Cancel");
    wait();
    EXPECT_EQ(findAll<RVThumbnailItemView>().size(), 3U);
}

TEST_F(Wifi, ABrowserListsViewsUploadsPacksAndDeletes) {
    for (int count = 0; count < 9; ++count)
        addPhoto({320, 240});
    addVideo();
    const QString hostileName = "<img src=x onerror='attacked=1'> & 100%, é#?.jpg";
    const QString upload = writePhoto(test::scratchPath(hostileName));
    openWifiPage();

    const auto visit = test::run(test::kPython, {"-B", test::sourcePath("tests/journeys/wifi/visit.py"), address(),
                                                 upload, QFileInfo(test::screenshotPath("wifi")).path()});
    ASSERT_EQ(visit.status, 0) << visit.errors.constData();
    EXPECT_EQ(RVAPVInfo::allFileNames().mid(6), QStringList({"IMG_7.jpg", "MOV_1.mov", hostileName}));
    EXPECT_FALSE(base::fileExists(library::mediaPath("IMG_9.jpg")));

    closeWifiPage();
    screenshot("wifi-gallery-afterwards");
    EXPECT_EQ(findAll<RVThumbnailItemView>().size(), 9u);
}

}  // namespace
