#include "frame/RVConfiguration.h"
#include "journeys/share/ShareJourney.h"
#include "library/RVAPVInfo.h"
#include "library/RVImageAsynLoadTask.h"
#include "library/RVImageCache.h"
#include "platform/base/Files.h"
#include "platform/image/Codec.h"
#include "screens/gallery/RVThumbnailView.h"
#include "screens/share/composer/RVMSNSViewController.h"
#include "sharekit/RVKSharer.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"

#include <QDirIterator>

namespace {

constexpr QSize kShownSize{320, 200};

/// The library holds the photo to share, and a newer one that must go nowhere.
class EveryScreen : public test::ShareJourney, public testing::WithParamInterface<RVSceneTag> {
protected:
    void openScreen() {
        launch();
        RVConfiguration& settings = RVConfiguration::instance();
        settings.copyCamerRoll = false;
        settings.galleryConfiguration.curIndex = 0;
        if (GetParam() == RVSceneTag::Stitch) {
            for (const auto& record : {photo, newer}) {
                auto source = std::make_shared<RVPuzzleImage>();
                source->imagePath =
                    RVImageCache::instance().processImageAsynchronous(record->filePath())->imageURLStr();
                settings.stitchConfiguration.addSrcImage(source);
            }
        }
        goTo(GetParam(), {.editTarget = {.record = photo}});
        wait(1);
    }

    void tapShare() {
        if (GetParam() == RVSceneTag::Gallery && !findPicture("shareBarBtn.png")) {
            tapPicture("selectButton.png");
            tap(pointOf(*find<RVThumbnailView>(), {80, 120}));
        }
        if (GetParam() == RVSceneTag::Gallery)
            tapPicture("shareBarBtn.png");
        else
            tapText("Share");
        wait(1);
    }

    const std::shared_ptr<RVAPVInfo> photo = addPhoto(kShownSize);
    const std::shared_ptr<RVAPVInfo> newer = addPhoto({300, 300});
};

TEST_P(EveryScreen, SharesWhatItShows) {
    test::StandIn standIn;
    const auto account = addOneTapAccount(standIn, sharekit::SharerType::Twitter);
    useOutbox();
    test::setDeviceValue("photos", "folder", test::scratchPath("Pictures"));
    openScreen();

    tapShare();
    screenshot("share-from-scene" + QString::number(int(GetParam())));
    tapTarget("Mail");
    const auto shown = GetParam() == RVSceneTag::Stitch ? RVAPVInfo::lastItem() : photo;
    ASSERT_NE(shown->itemID(), newer->itemID());
    const double shape = shown->deminsions().width() / shown->deminsions().height();
    const auto hasItsShape = [shape](const QByteArray& picture) {
        const QSizeF size = image::pixelSizeOfData(picture).value_or(QSize());
        return std::abs(size.width() / size.height() - shape) < 0.01;
    };
    EXPECT_TRUE(delivered("mail.eml").contains(shown->fileName().toUtf8()));

    tapShare();
    tapTarget("WeChat");
    EXPECT_TRUE(hasItsShape(delivered("wechat-image.png")));

    tapShare();
    tapTarget("Album");
    wait(3);
    QDirIterator copies(test::scratchPath("Pictures"), QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(copies.hasNext());
    EXPECT_TRUE(hasItsShape(base::readFile(copies.next()).value()));

    if (GetParam() == RVSceneTag::Gallery) {
        tapShare();
        tapTarget("Composer");
        wait(1);
        EXPECT_TRUE(screen<RVMSNSViewController>());
        const library::Selection& chosen = RVConfiguration::instance().shareConfiguration.shareItemArray;
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen[0].DBIndex, shown->itemID());
        return;
    }
    tapShare();
    tapText(account->userName());
    wait(3);
    ASSERT_TRUE(comesToSee("Upload Completed"));
    screenshot("share-onetap-scene" + QString::number(int(GetParam())));
    EXPECT_TRUE(hasItsShape(base::readFile(standIn.uploads().at(0).file).value()));
}

INSTANTIATE_TEST_SUITE_P(Sharing, EveryScreen,
                         testing::Values(RVSceneTag::Gallery, RVSceneTag::GallerySingle, RVSceneTag::EditView,
                                         RVSceneTag::Stitch));

}  // namespace
