#include "journeys/share/ShareJourney.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/UserDefaults.h"
#include "platform/image/Codec.h"
#include "screens/share/chooser/RVSNSSelectView.h"
#include "support/SettingsFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace {

using Handoffs = test::ShareJourney;
using testing::HasSubstr;

TEST_F(Handoffs, TheChooserFollowsTheWindowAndLeavesItsOwnTargetsToTheScreen) {
    launchAndShare({addPhoto()});
    screenshot("share-chooser");
    turnDevice(ui::Orientation::Portrait);
    screenshot("share-chooser-portrait");
    tapTarget("Composer");
    EXPECT_FALSE(find<RVSNSSelectView>());
    openChooser();
    tapTarget("Album");
    openChooser();
    tapText("Cancel");
    EXPECT_EQ(screenActions, QStringList({"composer", "album", "cancel"}));
}

TEST_F(Handoffs, MailCarriesEachFileUnderItsTrueTypeUpToTheLimit) {
    useOutbox();
    test::setServiceValue("site", "product_page", "https://example.org/glimmora.html");
    const auto photo = addPhoto();
    const auto collage = addPhoto({8, 8});
    const QByteArray png = image::encodePng(image::Image::fromFile(collage->filePath()));
    ASSERT_TRUE(base::writeFile(collage->filePath(), png));
    launchAndShare({photo, collage, addVideo()});
    tap(*findPicture("ShareTarget_Mail.png"));
    EXPECT_TRUE(sees("Succeeded"));
    wait();

    const QByteArray mail = delivered("mail.eml");
    for (const char* part : {"image/jpeg", "image/png", "video/quicktime"})
        EXPECT_TRUE(mail.contains(part)) << part;
    EXPECT_TRUE(mail.contains(png.toBase64().left(60)));

    ASSERT_TRUE(QFile::resize(photo->filePath(), 15 << 20));
    openChooser();
    tapTarget("Mail");
    ASSERT_TRUE(dialog());
    EXPECT_THAT(dialog()->message().toStdString(), HasSubstr("larger than 15MB"));
    EXPECT_EQ(delivered("mail.eml"), mail);
}

TEST_F(Handoffs, InstagramAndWeChatGetTheFirstPhotoAtTheirOwnSizes) {
    useOutbox();
    launchAndShare({addPhoto({1200, 400}), addPhoto()});
    tapTarget("Moments");
    tapText("OK");
    EXPECT_EQ(image::pixelSizeOfData(delivered("wechat-image.png")), QSize(1024, 341));
    EXPECT_EQ(QJsonDocument::fromJson(delivered("wechat.json")).object()["scene"].toInt(), 1);

    openChooser();
    tapTarget("Instagram");
    tapText("OK");
    wait();
    screenshot("share-instagram");
    tapText("Open in Instagram");
    EXPECT_EQ(image::pixelSizeOfData(delivered(".ig")).value_or(QSize()).height(), 612);
    EXPECT_TRUE(delivered("instagram.json").contains("#glimmora"));
    EXPECT_TRUE(find<RVSNSSelectView>());
}

TEST_F(Handoffs, AMixedSelectionGoesNeitherToTheComposerNorToOtherApplications) {
    useOutbox();
    launchAndShare({addVideo(), addPhoto()});
    for (const char* target : {"Composer", "WeChat", "Instagram"}) {
        tapTarget(target);
        ASSERT_TRUE(dialog()) << target;
        EXPECT_EQ(dialog()->title(), "Tip");
        tapText("OK");
        openChooser();
    }
    EXPECT_TRUE(screenActions.isEmpty());
    EXPECT_TRUE(delivered(".json").isEmpty());
}

TEST_F(Handoffs, AMissingApplicationIsOfferedForDownload) {
    base::UserDefaults::standard().setValue("AppleLanguages", QVariantList{"zh-Hans"});
    launchAndShare({addPhoto()});
    screenshot("share-chooser-zh");
    tapTarget("Instagram");
    EXPECT_TRUE(sees("尚未安装Instagram，现在安装吗？"));
    EXPECT_FALSE(find<RVSNSSelectView>());

    useOutbox();
    tapText("下载");
    EXPECT_EQ(delivered("store.txt"), "389801252");
}

}  // namespace
