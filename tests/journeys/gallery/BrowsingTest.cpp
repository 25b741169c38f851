#include "GalleryJourney.h"
#include "common/DeviceInfo.h"
#include "controls/RVActivityIndicator.h"
#include "frame/SceneSwitching.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/base/Files.h"
#include "platform/base/UserDefaults.h"
#include "platform/device/PhotoLibrary.h"
#include "support/FullDisk.h"

#include <QDir>

namespace {

class Browsing : public test::GalleryJourney {
protected:
    void copyToAlbum() {
        tapPicture("shareBarBtn.png");
        tapTarget(share::Target::Album);
    }
};

using Ids = std::vector<int>;

TEST_F(Browsing, TheEmptyGalleryLeadsToTheCameraAndBackAgain) {
    open();
    screenshot("gallery-empty");
    EXPECT_TRUE(sees("No Files"));
    EXPECT_TRUE(sees("Home"));
    EXPECT_FALSE(isEnabled("selectButton.png"));
    tapPicture("captureOn.png");
    ASSERT_EQ(scene(), RVSceneTag::Capture);

    open();
    goTo(RVSceneTag::Share);
    open();
    tapText("Capture");
    EXPECT_EQ(scene(), RVSceneTag::Capture);
}

// The gallery moves in for 0.3 s, and in its last frame it stands where it will rest.
TEST_F(Browsing, HomeTakesATapAsSoonAsTheGalleryHasMovedIn) {
    addPhotos(2);
    launch();
    wait(3);
    frame::switchToScene(RVSceneTag::Gallery, SceneDirection::FromRight);
    wait(0.29);
    screenshot("gallery-moved-in");
    tapText("Home");
    EXPECT_EQ(scene(), RVSceneTag::Home);
}

TEST_F(Browsing, TheEmptyGallerySpeaksChinese) {
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList{"zh-Hans"});
    open(RVGalleryState::CollageNew);
    screenshot("gallery-empty-zh");
    EXPECT_TRUE(sees("没有文件"));
    EXPECT_TRUE(findPicture("viewCam.png"));
}

// The tip's text is English or Chinese whatever the desktop's language, so the camera icon keeps to its gap.
TEST_F(Browsing, TheEmptyGallerysIconStandsInItsGapInEveryLanguage) {
    for (const char* language : {"en", "ja", "he", "ar", "zh-Hans"}) {
        SCOPED_TRACE(language);
        base::UserDefaults::standard().setValue("AppleLanguages", QStringList{language});
        open();
        const ui::View* icon = findPicture("viewCam.png");
        ASSERT_TRUE(icon);
        const auto lines = findAll<ui::Label>();
        const auto line =
            std::ranges::find_if(lines, [](const ui::Label* label) { return label->text().contains("     "); });
        ASSERT_NE(line, lines.end());
        const QRectF gap = icon->frame().translated(-(*line)->frame().topLeft());
        ASSERT_TRUE(QRectF(QPointF(), (*line)->frame().size()).contains(gap));
        const double scale = 2;
        const QImage picture = (*line)->snapshot(scale);
        const QRect under = QRectF(gap.topLeft() * scale, gap.size() * scale).toRect();
        for (int y = under.top(); y <= under.bottom(); ++y) {
            for (int x = under.left(); x <= under.right(); ++x)
                ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0) << "a word under the icon at " << x << "," << y;
        }
    }
}

TEST_F(Browsing, TheGridScrollsWithItsDateAndKeepsTheCurrentItemThroughATurn) {
    addRecords(300);
    settings().galleryConfiguration.curIndex = 150;
    open();
    EXPECT_TRUE(thumbs().contains(150));
    EXPECT_FALSE(sees("2020.04"));

    press({500, 300});
    moveTo({500, 250});
    EXPECT_TRUE(sees("2020.04"));
    screenshot("gallery-scrolling");
    release();
    scroll({500, 400}, {0, -1200});
    wait(1);
    EXPECT_GT(thumbs().begin()->first, 200);
    EXPECT_FALSE(grid().isInLoading());
    EXPECT_FALSE(findPicture("timelineBG.png"));
    const int current = settings().galleryConfiguration.curIndex;
    EXPECT_NEAR(current, thumbs().begin()->first, 16);

    turnDevice(ui::Orientation::Portrait);
    wait(1);
    EXPECT_TRUE(thumbs().contains(current));
    EXPECT_EQ(thumbs().size() % 6, 0u);
}

TEST_F(Browsing, ExactlyWhatWasConfirmedIsDeleted) {
    addPhotos(3);
    const auto movie = addVideo();
    const auto damaged = addPhoto();
    base::writeFile(damaged->filePath(), {});
    open();
    tapPicture("selectButton.png");
    EXPECT_FALSE(isEnabled("deleteLogo.png"));
    tapThumb(3);
    EXPECT_FALSE(isEnabled("singleStitchBarBtn.png"));
    for (const int index : {0, 1, 4, 0})
        tapThumb(index);
    EXPECT_TRUE(isEnabled("singleStitchBarBtn.png"));
    EXPECT_TRUE(sees("00:00:02"));
    screenshot("gallery-selecting");

    const Ids before = RVAPVInfo::allItemsIDWithType();
    tapPicture("deleteLogo.png");
    dialog()->choose(0);
    RVThumbnailItemView& latecomer = *thumbs()[2];
    latecomer.touchesEnded({});
    wait(1.5);
    EXPECT_EQ(RVAPVInfo::allItemsIDWithType(), (Ids{before[0], before[2]}));
    EXPECT_EQ(QDir(library::mediaPath()).entryList(QDir::Files), (QStringList{"IMG_1.jpg", "IMG_3.jpg"}));
    EXPECT_FALSE(base::fileExists(movie->videoPreviewPath()));
    EXPECT_EQ(screen<RVGalleryViewController>()->curState(), RVGalleryState::NormalView);
    ASSERT_EQ(thumbs().size(), 2u);
    EXPECT_EQ(thumbs()[1]->thumbDBID(), before[2]);
}

TEST_F(Browsing, ADeleteThatTheDiskRefusesLeavesEveryItemWhole) {
    addPhotos(2);
    const auto movie = addVideo();
    QStringList paths{movie->videoPreviewPath()};
    for (const QString& name : QDir(library::mediaPath()).entryList(QDir::Files))
        paths.append(library::mediaPath(name));
    const auto contents = [&] {
        QList<QByteArray> all;
        for (const QString& path : paths)
            all.append(base::readFile(path).value_or("missing"));
        return all;
    };
    const QList<QByteArray> before = contents();
    const Ids ids = RVAPVInfo::allItemsIDWithType();
    open();
    tapPicture("selectButton.png");
    tapText("Select All");
    {
        const test::FullDisk disk(0);  // not even the database's journal
        tapPicture("deleteLogo.png");
        tapText("Delete selected files");
        wait(1);
    }
    EXPECT_TRUE(sees("The selected files could not be deleted. The disk may be full."));
    screenshot("gallery-delete-refused");
    tapText("OK");
    EXPECT_EQ(RVAPVInfo::allItemsIDWithType(), ids);
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(thumbs().size(), 3u);

    tapPicture("selectButton.png");
    tapText("Select All");
    tapPicture("deleteLogo.png");
    tapText("Delete selected files");
    wait(1);
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 0);
    EXPECT_TRUE(QDir(library::mediaPath()).entryList(QDir::Files).isEmpty());
}

TEST_F(Browsing, SelectAllLeavesOutWhatIsBeingProcessed) {
    addRecords(23);
    const int unfinished = RVAPVInfo::allItemsIDWithType().back();
    RVAsynPhotoObserver::instance().addProcessingItem(unfinished);
    open();
    tapPicture("selectButton.png");
    EXPECT_TRUE(thumbs()[22]->inLoading());
    tapText("Select All");
    EXPECT_FALSE(isEnabled("singleStitchBarBtn.png"));
    tapPicture("deleteLogo.png");
    tapText("Delete selected files");
    EXPECT_TRUE(find<RVActivityIndicator>());
    wait(2);
    EXPECT_FALSE(find<RVActivityIndicator>());
    EXPECT_EQ(RVAPVInfo::allItemsIDWithType(), Ids{unfinished});
}

TEST_F(Browsing, AThumbnailThatCannotBeLoadedGivesUpAndCanBeSelected) {
    addPhotos(2);
    open();
    tapPicture("selectButton.png");
    RVAPVInfo::deleteRecordWithItemID(thumbs()[0]->thumbDBID());
    grid().update();
    wait(1);
    EXPECT_FALSE(grid().isInLoading());
    EXPECT_FALSE(thumbs()[0]->apvInfo());
    tapThumb(0);
    EXPECT_TRUE(isEnabled("deleteLogo.png"));
}

TEST_F(Browsing, TheSelectionIsCopiedToTheAlbumAndMarked) {
    addPhotos(3);
    open();
    tapPicture("selectButton.png");
    tapThumb(0);
    tapThumb(2);
    copyToAlbum();
    ASSERT_TRUE(waitFor([&] { return findPicture("savedMark.png"); }));
    wait();
    EXPECT_EQ(QDir(albumPath(device::kSavedPhotosAlbum)).entryList(QDir::Files).size(), 2);
    for (const auto& [index, thumb] : thumbs())
        EXPECT_EQ(thumb->apvInfo()->savedToCameraRoll(), index != 1);
    EXPECT_EQ(screen<RVGalleryViewController>()->curState(), RVGalleryState::NormalView);
    EXPECT_FALSE(find<RVActivityIndicator>());
}

TEST_F(Browsing, AFileThatCannotBeCopiedIsReportedAndTheOthersAreMarked) {
    addPhotos(3);
    open();
    tapPicture("selectButton.png");
    tapThumb(0);
    tapThumb(2);
    const QString copied = thumbs().at(0)->apvInfo()->fileName();
    const QString missing = thumbs().at(2)->apvInfo()->fileName();
    base::removePath(library::mediaPath(missing));
    copyToAlbum();
    ASSERT_TRUE(waitFor([&] { return dialog(); }, 5));
    EXPECT_EQ(dialog()->title(), "Attention");
    EXPECT_EQ(dialog()->message(), "Failed to copy files to system Camera Roll.");
    EXPECT_EQ(QDir(albumPath(device::kSavedPhotosAlbum)).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(RVAPVInfo::apvInfoWithFileName(copied)->savedToCameraRoll());
    EXPECT_FALSE(RVAPVInfo::apvInfoWithFileName(missing)->savedToCameraRoll());
    EXPECT_FALSE(find<RVActivityIndicator>());
}

TEST_F(Browsing, ACopyOutlivesTheScreenThatAskedForIt) {
    addPhotos(1);
    open();
    tapPicture("selectButton.png");
    tapThumb(0);
    copyToAlbum();
    goTo(RVSceneTag::Home);
    wait(3);
    EXPECT_TRUE(RVAPVInfo::lastItem()->savedToCameraRoll());
    EXPECT_FALSE(find<RVActivityIndicator>());
}

TEST_F(Browsing, AnAlbumThatCannotBeWrittenIsExplained) {
    base::writeFile(albumPath(device::kSavedPhotosAlbum), "in the way");
    addPhotos(1);
    open();
    tapPicture("selectButton.png");
    tapThumb(0);
    copyToAlbum();
    ASSERT_TRUE(waitFor([&] { return dialog(); }, 5));
    EXPECT_TRUE(dialog()->message().startsWith("Failed to copy files"));
    EXPECT_FALSE(RVAPVInfo::lastItem()->savedToCameraRoll());
}

TEST_F(Browsing, ACopyThatWouldFillTheDiskIsRefused) {
    // Sparse, so it takes no room.
    ASSERT_TRUE(QFile::resize(addVideo()->filePath(), 2 * common::freeDiskSpace()));
    open();
    tapPicture("selectButton.png");
    tapThumb(0);
    copyToAlbum();
    base::writeFile(albumPath(device::kSavedPhotosAlbum), "keeps a copy that does start from filling the disk");
    ASSERT_TRUE(waitFor([&] { return dialog(); }, 5));
    EXPECT_TRUE(dialog()->message().contains("not enough free space"));
    EXPECT_FALSE(find<RVActivityIndicator>());
}

TEST_F(Browsing, WhatArrivedWhileTheWifiPageWasOpenIsListed) {
    addPhotos(1);
    open();
    tapPicture("WiFiShare.png");
    screenshot("gallery-wifi");
    EXPECT_FALSE(isEnabled("selectButton.png"));
    addPhotos(1);
    tap({100, 600});
    wait();
    EXPECT_EQ(thumbs().size(), 2u);
    EXPECT_TRUE(isEnabled("selectButton.png"));
}

}  // namespace
