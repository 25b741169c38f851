#include "GalleryJourney.h"
#include "collage/RVPuzzleImage.h"
#include "controls/RVRotatableNaviationController.h"
#include "library/RVImageCache.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "screens/gallery/GalleryBrowser.h"
#include "screens/gallery/RVGallerySelectedItemView.h"

namespace {

class Picking : public test::GalleryJourney {
protected:
    void addAlbum(const QString& name, int photos) {
        const QString first = writePhoto(albumPath(name + "/0.jpg"), {200, 150});
        for (int i = 1; i < photos; ++i)
            base::copyFile(first, albumPath(QString("%1/%2.jpg").arg(name).arg(i)));
    }

    /// The files that the collage is made of.
    static QStringList sourceNames() {
        QStringList names;
        for (const auto& source : settings().stitchConfiguration.stitchItemArray())
            names.push_back(source->imagePath.section('/', -1));
        return names;
    }
};

TEST_F(Picking, TheEditorGetsAPhotoOfFitSize) {
    addVideo();
    addPhoto({40, 40});
    base::writeFile(addPhoto()->filePath(), "no picture");
    const auto photo = addPhoto();
    open(RVGalleryState::PickForEdit);
    ASSERT_EQ(thumbs().size(), 3u);
    for (const int unfit : {0, 1}) {
        tapThumb(unfit);
        ASSERT_TRUE(dialog());
        tapText("OK");
        wait();
    }
    tapThumb(2);
    ASSERT_EQ(scene(), RVSceneTag::EditView);
    EXPECT_EQ(handedOver_.editTarget.record->itemID(), photo->itemID());
    EXPECT_EQ(handedOver_.editTarget.fromTag, RVSceneTag::Home);
}

TEST_F(Picking, AlbumsChangeByTapAndByPullAndSurviveARescan) {
    addAlbum("Alps", 3);
    addAlbum("Beach", 60);
    addAlbum("City", 2);
    open(RVGalleryState::PickForEdit);
    tapText("Camera Roll");
    wait(1);
    screenshot("gallery-albums");
    EXPECT_EQ(thumbs().size(), 3u);
    tapText("Beach(60)");
    wait(1);
    EXPECT_EQ(thumbs().begin()->first, 3);

    scroll({400, 500}, {0, -2000});
    wait();
    drag({400, 950}, {400, 100});
    wait(1);
    EXPECT_EQ(grid().curSection(), 2);
    EXPECT_EQ(thumbs().size(), 2u);
    drag({400, 150}, {400, 1000});
    wait(1);
    EXPECT_EQ(thumbs().rbegin()->first, 62);
    screenshot("gallery-albums-pulled");
    tapText("City(2)");
    wait(1);

    base::removePath(albumPath("City"));
    base::notifications().post(device::kPhotoLibraryChanged);
    wait(2);
    EXPECT_EQ(grid().curSection(), 1);
    tapThumb(3);
    ASSERT_EQ(scene(), RVSceneTag::EditView);
    EXPECT_TRUE(handedOver_.editTarget.referenceURL.path().contains("Beach"));
    EXPECT_EQ(handedOver_.editTarget.originalImage.pixelSize(), QSize(200, 150));

    open(RVGalleryState::PickForEdit);
    wait(1);
    EXPECT_TRUE(sees("Alps(3)")) << "The pick goes on in the photo library";
    find<gallery::GalleryBrowser>()->showAlbumPicker();
    wait();
    screenshot("gallery-album-picker");
    tapText("Beach");
    wait();
    EXPECT_FALSE(sees("Alps(3)"));
    EXPECT_GT(thumbs().size(), 30u);
}

TEST_F(Picking, AnUnreadablePhotoFolderIsExplainedUntilItCanBeRead) {
    const QString notice = "Please give Glimmora™ permission to access your photos in Settings -> Privacy -> Photos";
    // The default folder, with a file in its place: the superuser can read any folder.
    base::removePath(base::configPath("device.ini"));
    const QString folder = device::photoLibraryFolder();
    ASSERT_FALSE(base::fileExists(folder));
    base::writeFile(folder, "in the way");
    open(RVGalleryState::CollageNew);
    tapText("Camera Roll");
    ASSERT_TRUE(waitFor([&] { return sees(notice); }, 5));
    screenshot("gallery-no-access");
    EXPECT_FALSE(grid().isInLoading());

    tap({320, 64});
    wait();
    EXPECT_FALSE(sees(notice));
    base::removePath(folder);
    writePhoto(folder + "/0.jpg", {200, 150});
    tapText("Camera Roll");
    EXPECT_TRUE(waitFor([&] { return thumbs().size() == 1; }, 5));
    EXPECT_FALSE(sees(notice));
}

TEST_F(Picking, TheCollageBarTakesEightPhotosAndKeepsTheirOrder) {
    addPhotos(9);
    open(RVGalleryState::CollageNew);
    tapText("Collage");
    EXPECT_EQ(scene(), RVSceneTag::Gallery);
    for (int index = 0; index < 9; ++index)
        tapThumb(index);
    EXPECT_TRUE(sees("8/8"));
    screenshot("gallery-collage");
    tap(*find<RVGallerySelectedItemViewCell>()->superview()->subviews()[2]);
    tapText("Collage");
    ASSERT_EQ(scene(), RVSceneTag::Stitch);
    EXPECT_EQ(sourceNames(),
              (QStringList{"IMG_1.jpg", "IMG_2.jpg", "IMG_4.jpg", "IMG_5.jpg", "IMG_6.jpg", "IMG_7.jpg", "IMG_8.jpg"}));

    // Changing one's mind about adding more leaves the collage whole.
    open(RVGalleryState::CollageAdd);
    EXPECT_TRUE(sees("7/8"));
    tapText("Reset");
    tapText("Cancel");
    wait();
    ASSERT_EQ(sourceNames().size(), 7);
    for (const auto& source : settings().stitchConfiguration.stitchItemArray())
        EXPECT_TRUE(RVImageCache::instance().getProcessedImage(source->imagePath));

    settings().stitchConfiguration.focusTag = 1;
    open(RVGalleryState::CollageReplace);
    tapThumb(8);
    EXPECT_EQ(scene(), RVSceneTag::Stitch);
    EXPECT_EQ(sourceNames()[1], "IMG_9.jpg");
}

TEST_F(Picking, ASelectionStartsACollageOfItsPhotos) {
    addPhotos(1);
    addVideo();
    addPhotos(1);
    open();
    tapPicture("selectButton.png");
    tapText("Select All");
    tapPicture("singleStitchBarBtn.png");
    EXPECT_EQ(scene(), RVSceneTag::Stitch);
    EXPECT_EQ(sourceNames(), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    EXPECT_EQ(settings().stitchConfiguration.fromTag, RVSceneTag::Gallery);
}

TEST_F(Picking, TheComposersPickRefusesPhotosWithVideos) {
    const auto first = addPhoto();
    addVideo();
    const auto last = addPhoto();
    open();
    goTo(RVSceneTag::Share);
    settings().shareConfiguration.setShareItemArray({{.DBIndex = last->itemID(), .bSelected = true}});
    const auto picker = std::make_shared<RVGalleryViewController>();
    picker->setCurState(RVGalleryState::PickForShare);
    const auto sheet = std::make_shared<RVRotatableNaviationController>(picker);
    sheet->setModalStyle(ui::ViewController::ModalStyle::FormSheet);
    window().frontViewController()->present(sheet);
    wait(1);

    tapThumb(1);
    screenshot("gallery-pick-for-share");
    tapText("Share");
    ASSERT_TRUE(dialog());
    tapText("OK");
    wait();
    tapThumb(1);
    tapThumb(0);
    tapText("Share");
    wait();
    EXPECT_FALSE(find<RVThumbnailView>());
    EXPECT_EQ(settings().shareConfiguration.shareItemArray,
              (library::Selection{{2, last->itemID(), true}, {0, first->itemID(), true}}));
}

}  // namespace
