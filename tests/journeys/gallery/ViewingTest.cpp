#include "GalleryJourney.h"
#include "common/CaptureNotifications.h"
#include "library/MediaImport.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Codec.h"
#include "platform/ui/NavigationController.h"
#include "screens/viewer/RVDisplayViewController.h"
#include "screens/viewer/RVPhotoDisplayView.h"
#include "screens/viewer/RVVideoDisplayView.h"
#include "support/FullDisk.h"

namespace {

constexpr QPointF kMiddle{512, 384};
constexpr QPointF kBesideTheButton{300, 300};

class Viewing : public test::GalleryJourney {
protected:
    void view(int index) {
        open();
        tapThumb(index);
        wait();
        ASSERT_TRUE(screen<RVDisplayViewController>());
    }

    RVDisplayScrollView& page() const { return *screen<RVDisplayViewController>()->getCurPage(); }
    QColor colourAt(QPointF point) const { return screenshot().pixelColor(point.toPoint()); }

    void swipe(int pages) {
        flick({512 + 200.0 * pages, 250}, {512 - 200.0 * pages, 250});
        wait(1);
    }

    void deleteItem(const QString& button = "Delete Photo") {
        tapPicture("deleteLogo.png");
        tapText(button);
    }
};

TEST_F(Viewing, PagesZoomsTurnsAndHidesItsBars) {
    addPhotos(1);
    addPhoto({2048, 1536});
    addPhoto({300, 400});
    view(0);
    EXPECT_TRUE(sees("1/3"));
    swipe(1);
    EXPECT_TRUE(sees("2/3"));
    screenshot("viewer-photo");
    EXPECT_EQ(page().photoView()->image().pixelSize(), QSize(1024, 768));

    doubleTap(kMiddle);
    wait(1);
    EXPECT_DOUBLE_EQ(page().zoomScale(), 1.5);
    EXPECT_EQ(page().photoView()->image().pixelSize(), QSize(2048, 1536));
    EXPECT_FALSE(screen<RVDisplayViewController>()->navigationController()->isToolbarHidden());
    tap(kMiddle);
    wait();
    EXPECT_TRUE(screen<RVDisplayViewController>()->navigationController()->isToolbarHidden());
    tap(kMiddle);

    turnDevice(ui::Orientation::Portrait);
    wait(1);
    screenshot("viewer-portrait");
    EXPECT_TRUE(sees("2/3"));
    EXPECT_EQ(page().photoView()->frame(), QRectF(0, 224, 768, 576));
    scroll({300, 500}, {0, -120});
    wait(1);
    EXPECT_TRUE(sees("3/3"));
    EXPECT_EQ(settings().galleryConfiguration.curIndex, 2);

    tapText("Gallery");
    wait();
    EXPECT_EQ(thumbs().size(), 3u);
    EXPECT_EQ(grid().size(), QSizeF(768, 980));
}

TEST_F(Viewing, ADoubleClickOpensAndLeavesItLikeASingleOne) {
    addPhotos(1);
    open();
    wait();
    doubleTap(centerOf(*thumbs().at(0)));
    wait(1);
    EXPECT_EQ(page().photoView()->frame().size(), QSizeF(1024, 768));
    doubleTap({40, 22});
    wait(1);
    EXPECT_TRUE(screen<RVGalleryViewController>());
}

TEST_F(Viewing, APhotoFromATurnedCameraIsUpright) {
    QImage stored(400, 300, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    for (int y = 0; y < stored.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(stored.scanLine(y)), 200, qRgb(255, 0, 0));
    const QString path = library::mediaPath("IMG_1.jpg");
    base::writeFile(path, image::encodeJpeg(image::Image(stored, 1, image::Orientation::Right)));
    library::importFile(path);
    view(0);
    EXPECT_TRUE(test::looksLike(colourAt({512, 150}), Qt::red));
    EXPECT_TRUE(test::looksLike(colourAt({512, 600}), Qt::blue));
    EXPECT_EQ(colourAt({100, 384}), Qt::black);
}

TEST_F(Viewing, AMoviePlaysSeeksAndRewinds) {
    const auto movie = addVideo({.seconds = 3});
    addPhotos(1);
    base::removePath(movie->videoPreviewPath());
    view(0);
    screenshot("viewer-video-still");
    EXPECT_EQ(image::pixelSizeOfFile(movie->videoPreviewPath()), QSize(160, 120));
    RVVideoDisplayView& video = *page().videoView();

    tapPicture("playBtn.png");
    ASSERT_TRUE(waitFor([&] { return video.currentTime() > 1.2; }));
    screenshot("viewer-video");
    EXPECT_TRUE(test::looksLike(colourAt(kBesideTheButton), test::movieColourAt(1.2)));
    EXPECT_TRUE(sees("00:00:01") && sees("00:00:03") && findPicture("PauseBarBtn.png"));

    press({800, 60});
    wait(1);
    EXPECT_NEAR(video.currentTime(), 2.34, 0.05);
    EXPECT_TRUE(test::looksLike(colourAt(kBesideTheButton), test::movieColourAt(2.3)));
    release();
    wait(1.5);
    EXPECT_EQ(video.currentTime(), 0);
    EXPECT_TRUE(findPicture("playBtn.png") && findPicture("PlayBarBtn.png"));

    tapPicture("PlayBarBtn.png");
    ui::Application::instance().suspend();
    ui::Application::instance().resume();
    EXPECT_FALSE(video.playing());
    EXPECT_GT(video.currentTime(), 0);
    swipe(1);
    EXPECT_FALSE(find<RVVideoSlider>());
    EXPECT_TRUE(findPicture("editBarBtn.png"));
    swipe(-1);
    EXPECT_EQ(page().videoView()->currentTime(), 0);
}

TEST_F(Viewing, DeletingShowsTheNextItemAndFinallyTheGallery) {
    addPhotos(3);
    const std::vector<int> ids = RVAPVInfo::allItemsIDWithType();
    view(1);
    tapPicture("deleteLogo.png");
    screenshot("viewer-delete");
    dialog()->choose(0);
    dynamic_cast<ui::Control&>(*findPicture("editBarBtn.png")->superview()).send(ui::Control::kTouchUpInside);
    wait(1);
    ASSERT_EQ(scene(), RVSceneTag::Gallery) << "Edit is ignored while the item flies away";
    EXPECT_FALSE(base::fileExists(library::mediaPath("IMG_2.jpg")));
    EXPECT_EQ(page().itemID(), ids[2]);
    EXPECT_TRUE(sees("2/2"));

    deleteItem();
    wait(1);
    EXPECT_EQ(page().itemID(), ids[0]);
    EXPECT_EQ(RVAPVInfo::allItemsIDWithType(), std::vector{ids[0]});
    deleteItem();
    wait(1);
    EXPECT_TRUE(sees("No Files"));
}

TEST_F(Viewing, ADeleteThatTheDiskRefusesKeepsTheItemOnShow) {
    addPhotos(2);
    view(1);
    const int shown = page().itemID();
    {
        const test::FullDisk disk(0);
        deleteItem();
        wait(1);
    }
    EXPECT_TRUE(sees("The file could not be deleted. The disk may be full."));
    tapText("OK");
    EXPECT_EQ(page().itemID(), shown);
    EXPECT_TRUE(base::fileExists(library::mediaPath("IMG_2.jpg")));
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 2);

    deleteItem();
    wait(1);
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 1);
    EXPECT_NE(page().itemID(), shown);
}

TEST_F(Viewing, DamagedFilesShowAPlaceholderAndCanBeDeleted) {
    const QString truncated = addPhoto()->filePath();
    base::writeFile(truncated, base::readFile(truncated)->chopped(2000));
    base::removePath(addPhoto()->filePath());
    const auto movie = addVideo();
    base::writeFile(movie->filePath(), base::readFile(movie->filePath())->left(100));
    view(2);
    tapPicture("playBtn.png");
    for (const char* button : {"Delete Video", "Delete Photo", "Delete Photo"}) {
        const ui::View* placeholder = findPicture("unreadableItem.png");
        EXPECT_TRUE(placeholder && placeholder->isDescendantOf(page()));
        screenshot("viewer-damaged");
        deleteItem(button);
        wait(1);
    }
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 0);
}

TEST_F(Viewing, ItsButtonsLeadToTheEditorTheCollageAndTheCamera) {
    addPhotos(3);
    view(1);
    tapPicture("editBarBtn.png");
    ASSERT_EQ(scene(), RVSceneTag::EditView);
    EXPECT_EQ(handedOver_.editTarget.record->fileName(), "IMG_2.jpg");

    goTo(handedOver_.editTarget.fromTag);
    EXPECT_TRUE(sees("2/3"));
    tapPicture("singleStitchBarBtn.png");
    EXPECT_TRUE(sees("1/8"));
    tap({40, 22});
    wait(1);
    EXPECT_TRUE(sees("2/3"));

    const double volume = device::volume();
    for (const int step : {1, -1}) {
        goTo(RVSceneTag::GallerySingle);
        ASSERT_TRUE(screen<RVDisplayViewController>());
        device::pressVolumeKey(step);
        wait(1);
        EXPECT_EQ(scene(), RVSceneTag::Capture) << step;
        EXPECT_EQ(device::volume(), volume);
    }
}

TEST_F(Viewing, AnItemInProcessingIsLockedUntilItIsFinished) {
    const int itemID = addPhoto()->itemID();
    open();
    RVAsynPhotoObserver::instance().addProcessingItem(itemID);
    goTo(RVSceneTag::GallerySingle);
    EXPECT_FALSE(isEnabled("deleteLogo.png"));
    EXPECT_TRUE(find<ui::Spinner>());

    const QVariantMap reserved{{kReservedItemIDKey, QString::number(itemID)}};
    base::notifications().post(kRMKMediaSessionPhotoDidFinishedNotification, nullptr,
                               {{kRMKMediaSessionPropertyReservedDictionary, reserved}});
    wait();
    EXPECT_TRUE(isEnabled("deleteLogo.png"));
    EXPECT_FALSE(find<ui::Spinner>());
}

TEST_F(Viewing, TheInformationPageDescribesTheItem) {
    const auto photo = addPhoto();
    const image::Metadata tags{
        .tiff = {}, .exif = {{"FNumber", 2.8}, {"ISOSpeedRatings", 100}, {"Flash", 25}}, .gps = {}};
    base::writeFile(photo->filePath(), image::withMetadata(*base::readFile(photo->filePath()), tags));
    photo->setCreatedTime(QDateTime({2013, 3, 2}, {13, 5}, Qt::UTC));
    photo->saveToDB();
    view(0);
    screen<RVDisplayViewController>()->showInfoPage();
    screenshot("viewer-information");
    for (const char* text : {"01:05, 2013-03-02", "f/2.8", "ISO 100", "0.00 mm", "Original"})
        EXPECT_TRUE(sees(text)) << text;
    EXPECT_TRUE(findPicture("galleryInfoFlashOn.png"));
    tap({700, 500});
    wait();
    EXPECT_FALSE(sees("Information"));
}

}  // namespace
