#include "collage/RVStitchResMgr.h"
#include "frame/RVConfiguration.h"
#include "library/RVAPVInfo.h"
#include "library/RVImageCache.h"
#include "platform/base/Files.h"
#include "platform/base/UserDefaults.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/image/Metadata.h"
#include "platform/ui/Slider.h"
#include "screens/collage/RVCollageView.h"
#include "screens/collage/RVPopupButton.h"
#include "screens/collage/RVStitchEditView.h"
#include "screens/collage/template/RVEdgeEditMark.h"
#include "screens/gallery/Picking.h"
#include "screens/gallery/RVThumbnailView.h"
#include "screens/share/chooser/RVShareSSNSButton.h"
#include "screens/viewer/RVDisplayViewController.h"
#include "support/Exiftool.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/journey/Journey.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>

namespace {

using testing::ElementsAre;

class Collage : public test::Journey {
protected:
    Collage() { test::setDeviceValue("photos", "folder", test::scratchPath("Pictures")); }

    void pick(const QString& path) {
        auto source = std::make_shared<RVPuzzleImage>();
        source->imagePath = RVImageCache::instance().processImageAsynchronous(path)->imageURLStr();
        record.addSrcImage(source);
    }

    /// Every third photo is upright.
    void open(int count, const QString& kind = {}) {
        launch();
        record.resetStitchConfig();
        for (int photo = 0; photo < count; ++photo) {
            const QSize size = photo % 3 == 2 ? QSize(600, 800) : QSize(800, 600);
            pick(writePhoto(test::scratchPath(QString("%1.jpg").arg(photo)), size));
        }
        goTo(RVSceneTag::Stitch);
        wait(1);
        if (!kind.isEmpty())
            tapText(kind);
    }

    RVCollageCell& cell(int position) const {
        const auto cells = findAll<RVCollageCell>();
        const auto found = std::ranges::find(cells, position, &ui::View::tag);
        return *cells.at(found - cells.begin());
    }

    void tapPicture(const QString& name) {
        const ui::View* picture = findPicture(name);
        ASSERT_TRUE(picture) << name.toStdString();
        tap(*picture);
        wait();
    }

    void tapThumbs(std::initializer_list<int> indices) {
        auto thumbs = findAll<RVThumbnailItemView>();
        std::ranges::sort(thumbs, {}, [&](const ui::View* thumb) { return centerOf(*thumb).x(); });
        for (const int index : indices)
            tap(*thumbs.at(index));
        wait(1);
    }

    void openMenu(int position) {
        tap(cell(position));
        wait(1);
    }

    void pressAndDrag(QPointF from, QPointF to, double rest = 0) {
        press(from);
        wait(0.7);
        moveTo(to, 0.4);
        wait(rest);
        release();
        wait();
    }

    void shareTo(share::Target target) {
        tapText("Share");
        for (const RVShareSSNSButton* button : findAll<RVShareSSNSButton>()) {
            if (button->appTag() == target) {
                tap(button->snsBtn());
                break;
            }
        }
        wait(1);
    }

    void closePanel() { tapPicture("stitchEditDone.png"); }

    QImage save(const QString& name) {
        tapPicture("stitchSave.png");
        wait();
        const auto item = RVAPVInfo::lastItem();
        if (item)
            base::copyFile(item->filePath(), test::screenshotPath(name + "." + item->fileName().section('.', -1)));
        return item ? QImage(item->filePath()) : QImage();
    }

    /// The mean difference, in levels, between a saved collage and the view that holds the cells.
    double differenceFromScreen(const QImage& saved) const {
        const ui::View& zone = *cell(0).superview();
        const QImage shown = screenshot().copy(QRectF(pointOf(zone, {}), zone.size()).toRect());
        QImage overlaid = shown;
        QPainter(&overlaid).drawImage(0, 0,
                                      saved.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        double sum = 0;
        for (int y = 0; y < shown.height(); y += 4) {
            for (int x = 0; x < shown.width(); x += 4)
                sum += std::abs(qGray(shown.pixel(x, y)) - qGray(overlaid.pixel(x, y)));
        }
        return sum * 16 / shown.width() / shown.height();
    }

    static QStringList albumFiles() {
        const QDir album(test::scratchPath("Pictures/" + device::kSavedPhotosAlbum));
        QStringList paths;
        for (const QString& name : album.entryList(QDir::Files))
            paths << album.filePath(name);
        return paths;
    }

    static constexpr double kAlike = 4;
    RVStitchConfiguration& record = RVConfiguration::instance().stitchConfiguration;
};

TEST_F(Collage, TemplateCellsPanZoomTurnAndSwapAndKeepThatAcrossKinds) {
    open(5);
    screenshot("collage-template");
    RVTemplateCollageConfig& state = record.templateCollageConfig;

    drag(centerOf(cell(0)), centerOf(cell(0)) + QPointF(80, 0));
    wait(1);
    EXPECT_EQ(state.cellsConfig[0].pos, QPointF(0, 0));
    doubleTap(centerOf(cell(1)));
    EXPECT_EQ(state.cellsConfig[1].scale, 2);
    pinch(centerOf(cell(3)), 4);
    EXPECT_GT(state.cellsConfig[3].scale, 1.2);

    const QRectF wide = cell(2).frame();
    openMenu(2);
    screenshot("collage-menu");
    tapPicture("stitchEditPhotoRotation.png");
    tapPicture("MirrorEdit.png");
    EXPECT_EQ(cell(2).frame(), wide);
    EXPECT_EQ(cell(2).size(), wide.size().transposed());
    tapPicture("stitchEditPhotoBtn.png");
    EXPECT_FALSE(find<RVPopupButton>());

    pressAndDrag(centerOf(cell(2)), centerOf(cell(4)));
    EXPECT_THAT(state.imgsOrder, ElementsAre(0, 1, 4, 3, 2));
    EXPECT_EQ(cell(2).frame(), wide);
    pressAndDrag(centerOf(cell(2)), {40, 200});
    EXPECT_EQ(cell(2).frame(), wide);

    const QImage before = screenshot();
    tapText("Join");
    tapText("Template");
    EXPECT_EQ(screenshot(), before);
}

TEST_F(Collage, AnEdgeIsDraggedUntilACellIsAFifth) {
    open(5);
    EXPECT_FALSE(find<RVEdgeEditMark>());
    tapPicture("stitchAdjust.png");
    const auto marks = findAll<RVEdgeEditMark>();
    ASSERT_EQ(marks.size(), 4u);
    const double left = cell(0).frame().left();
    drag(centerOf(*marks.front()), centerOf(*marks.front()) - QPointF(250, -30));
    screenshot("collage-edges");
    EXPECT_NEAR(record.templateCollageConfig.layout->grids[0].width(), 0.2, 1e-9);
    EXPECT_EQ(cell(0).frame().left(), left);
    EXPECT_NEAR(centerOf(*marks.front()).x(), pointOf(cell(1), {}).x(), 8);

    openMenu(2);
    EXPECT_FALSE(find<RVEdgeEditMark>());
}

TEST_F(Collage, ThePanelRestylesTheTemplateAndTheFileShowsThatWithoutTheMenu) {
    open(4);
    const collage::Resources& resources = RVStitchResMgr::resources();
    tapPicture("stitchEdit.png");
    tapPicture(RVStitchResMgr::getLayoutRes(4, 2)->icon);
    screenshot("collage-panel-layout");
    tapText("Aspect Ratio");
    tapPicture(resources.sizes[2].icon);
    screenshot("collage-panel-size");
    tapText("Background");
    tapPicture(resources.frames[2].icon);
    tapText("Decorative Border");
    tapText("Shading");
    tapPicture(resources.patterns[1].icon);
    screenshot("collage-panel-background");
    tapText("Border");
    for (const ui::Slider* slider : findAll<ui::Slider>())
        tap(pointOf(*slider, {70, 15}));
    screenshot("collage-panel-border");
    closePanel();
    EXPECT_FALSE(find<RVStitchEditView>());
    EXPECT_GT(cell(0).cornerRadius(), 10);

    openMenu(0);
    const QImage saved = save("collage-saved-template");
    EXPECT_EQ(saved.size(), QSize(1920, 1440));
    EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);
    EXPECT_FALSE(find<RVPopupButton>());
    EXPECT_LT(differenceFromScreen(saved), kAlike);
    EXPECT_EQ(RVAPVInfo::lastItem()->fileName(), "IMG_1.png");
    EXPECT_TRUE(RVAPVInfo::lastItem()->savedToCameraRoll());
    ASSERT_EQ(albumFiles().size(), 1);
    EXPECT_EQ(image::metadataOfFile(albumFiles().front())->tiff[image::tag::kMake], "Tessaline Glimmora");

    tapPicture("stitchSave.png");
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 1);
}

TEST_F(Collage, FreePhotosMoveGrowTurnAndReturnToTheirSlots) {
    open(5, "Free");
    screenshot("collage-free");
    const RVFreePuzzleConfig& state = record.freePuzzleConfig;
    const RVCollageCellConfig start = state.cellsConfig[0];
    const RVCollageCellConfig& now = state.cellsConfig[0];

    drag(centerOf(cell(0)), centerOf(cell(0)) + QPointF(60, 90));
    EXPECT_EQ(now.pos, start.pos + QPointF(60, 90));
    EXPECT_EQ(state.cellsSequence().back(), 0);
    pinch(centerOf(cell(0)), 3);
    EXPECT_NEAR(now.scale, 1.33, 0.05);
    openMenu(0);
    tapPicture("MirrorEdit.png");
    twist(centerOf(cell(0)) - QPointF(60, 0), 4);
    EXPECT_GT(now.angle, start.angle + 0.08);
    doubleTap(centerOf(cell(4)));
    EXPECT_EQ(state.cellsConfig[4].scale, 2);

    tapPicture("stitchRevert.png");
    wait();
    EXPECT_TRUE(now.pos == start.pos && now.angle == start.angle && now.scale == 1 && !now.flipX);
    EXPECT_EQ(cell(0).center(), start.pos);

    openMenu(0);
    tap(QPointF(650, 100));
    wait();
    EXPECT_FALSE(find<RVPopupButton>());
    tapPicture("stitchRight.png");
    tapPicture("stitchEdit.png");
    tapText("Background");
    tapPicture(RVStitchResMgr::resources().puzzleBackgrounds[3].icon);
    screenshot("collage-panel-free");
    closePanel();

    const QImage saved = save("collage-saved-free");
    EXPECT_EQ(RVAPVInfo::lastItem()->fileName(), "IMG_1.jpg");
    EXPECT_EQ(test::validationWarnings(RVAPVInfo::lastItem()->filePath()).toStdString(), "");
    EXPECT_EQ(saved.size(), QSize(720, 960));
    EXPECT_LT(differenceFromScreen(saved), kAlike);
}

TEST_F(Collage, ADraggedPhotoScrollsTheStripAndEndsUpLast) {
    open(4, "Join");
    screenshot("collage-joined");
    pressAndDrag(centerOf(cell(0)), {384, 925}, 3);
    EXPECT_THAT(record.freeStitchConfig.imgsOrder, ElementsAre(1, 2, 3, 0));
    EXPECT_NEAR(cell(3).frame().top() - cell(2).frame().bottom(), 576 * 0.02, 0.01);

    const QPointF scrolledTo = centerOf(cell(3));
    tapText("Free");
    tapText("Join");
    EXPECT_EQ(centerOf(cell(3)), scrolledTo);
    EXPECT_EQ(save("collage-saved-joined").size(), QSize(720, 40 + 3 * 510 + 907 + 43));
}

TEST_F(Collage, AShortStripIsSavedAsShownAndItsLastPhotoCannotBeDeleted) {
    open(2, "Join");
    openMenu(0);
    tapPicture("deleteLogo.png");
    ASSERT_EQ(record.stitchItemArray().size(), 1u);
    openMenu(0);
    EXPECT_FALSE(findPicture("deleteLogo.png"));
    tapPicture("MirrorEdit.png");
    tapPicture("stitchLeft.png");
    EXPECT_LT(differenceFromScreen(save("collage-saved-short")), kAlike);

    tapText("Template");
    tapPicture("stitchEdit.png");
    EXPECT_TRUE(sees("Aspect Ratio") && !sees("Layout"));
}

TEST_F(Collage, EachKindTakesItsColourSpacingShuffleAndDeletion) {
    const collage::Resources& resources = RVStitchResMgr::resources();
    const auto widenSpace = [&] {
        tapText("Border");
        tap(pointOf(*findAll<ui::Slider>().front(), {200, 15}));
        closePanel();
    };

    open(3, "Free");
    RVFreePuzzleConfig& loose = record.freePuzzleConfig;
    loose.isDirty = false;
    tapPicture("stitchRand.png");
    wait(1);
    EXPECT_TRUE(loose.isDirty);
    loose.layoutID = 2;
    openMenu(1);
    tapPicture("deleteLogo.png");
    wait(1);
    EXPECT_EQ(record.stitchItemArray().size(), 2u);
    EXPECT_EQ(findAll<RVCollageCell>().size(), 2u);
    EXPECT_EQ(loose.layoutID, 0);

    tapText("Join");
    const RVFreeStitchConfig& strip = record.freeStitchConfig;
    const double gap = cell(1).frame().top() - cell(0).frame().bottom();
    tapPicture("stitchEdit.png");
    tapText("Shading");
    tapText("Background Color");
    tapPicture(resources.colors[2].icon);
    EXPECT_EQ(strip.background.colorID, 2);
    EXPECT_EQ(strip.background.patternID, kNotFound);
    tapText("Shading");
    tapPicture(resources.patterns[1].icon);
    EXPECT_EQ(strip.background.patternID, 1);
    EXPECT_EQ(strip.background.colorID, kNotFound);
    widenSpace();
    EXPECT_GT(strip.padding(), RVCollageConfig::kDefaultPadding);
    EXPECT_GT(cell(1).frame().top() - cell(0).frame().bottom(), gap + 1);
    record.freeStitchConfig.isDirty = false;
    device::shake();
    wait(2);
    EXPECT_TRUE(strip.isDirty);

    tapText("Template");
    const RVTemplateCollageConfig& grid = record.templateCollageConfig;
    tapPicture("stitchEdit.png");
    tapText("Background");
    tapText("Decorative Border");
    tapText("Background Color");
    tapPicture(resources.colors[3].icon);
    EXPECT_EQ(grid.background.colorID, 3);
    widenSpace();
    EXPECT_GT(grid.padding(), RVCollageConfig::kDefaultPadding);
    EXPECT_LT(differenceFromScreen(save("collage-saved-coloured")), kAlike);
}

TEST_F(Collage, AShakeShufflesUnlessThePanelIsOpen) {
    open(8);
    screenshot("collage-eight");
    const auto shakeChanges = [&] {
        record.templateCollageConfig.isDirty = false;
        device::shake();
        wait(2);
        return record.templateCollageConfig.isDirty;
    };
    EXPECT_TRUE(shakeChanges());
    tapPicture("stitchEdit.png");
    EXPECT_FALSE(shakeChanges());
}

TEST_F(Collage, LeavingAsksAndAFailedSaveStays) {
    RVConfiguration::instance().copyCamerRoll = false;
    open(2, "Free");
    tapText("Home");
    screenshot("collage-leaving");
    tapText("Cancel");
    EXPECT_EQ(scene(), RVSceneTag::Stitch);

    base::removePath(library::mediaPath());
    base::writeFile(QDir::cleanPath(library::mediaPath()), "in the way");
    tapText("Home");
    tapText("Save");
    wait();
    EXPECT_TRUE(sees("The collage could not be saved."));
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 0);
    tapText("OK");

    base::removePath(QDir::cleanPath(library::mediaPath()));
    tapText("Home");
    tapText("Save");
    wait(1);
    EXPECT_EQ(scene(), RVSceneTag::Home);
    ASSERT_EQ(RVAPVInfo::itemCountWithType(), 1);
    EXPECT_FALSE(RVAPVInfo::lastItem()->savedToCameraRoll());
    EXPECT_TRUE(record.stitchItemArray().empty() && albumFiles().empty());
}

TEST_F(Collage, ASourceThatCannotBeReadIsLeftOut) {
    launch();
    base::writeFile(test::scratchPath("broken.jpg"), "no picture");
    pick(test::scratchPath("broken.jpg"));
    pick(writePhoto(test::scratchPath("whole.jpg")));
    goTo(RVSceneTag::Stitch);
    wait(1);
    EXPECT_TRUE(sees("Some photos could not be opened and were left out."));
    EXPECT_EQ(findAll<RVCollageCell>().size(), 1u);
}

TEST_F(Collage, SharingTakesTheSavedCollageThoughAnotherItemIsNewer) {
    test::setDeviceValue("handoffs", "outbox", test::scratchPath("outbox"));
    RVConfiguration::instance().copyCamerRoll = false;
    open(2, "Free");
    save("collage-saved-two");
    const int collageID = RVAPVInfo::lastItem()->itemID();
    addPhoto();

    shareTo(share::Target::Mail);
    const RVShareConfiguration& share = RVConfiguration::instance().shareConfiguration;
    ASSERT_EQ(share.shareItemArray.size(), 1u);
    EXPECT_EQ(share.shareItemArray[0].DBIndex, collageID);
    EXPECT_EQ(QDir(test::scratchPath("outbox")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);

    shareTo(share::Target::Album);
    EXPECT_TRUE(RVAPVInfo::apvInfoWithItemID(collageID)->savedToCameraRoll());
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 2);
}

TEST_F(Collage, PhotosArePickedAddedAndReplacedInTheGallery) {
    for (int photo = 0; photo < 4; ++photo)
        addPhoto();
    launch();
    goTo(RVSceneTag::Gallery, {.galleryState = RVGalleryState::CollageNew});
    tapThumbs({0, 1});
    tapText("Collage");
    wait(1);
    tapPicture("stitchAdd.png");
    tapThumbs({2});
    tapText("Collage");
    wait(1);
    ASSERT_EQ(findAll<RVCollageCell>().size(), 3u);

    pressAndDrag(centerOf(cell(0)), centerOf(cell(2)));
    openMenu(0);
    tapPicture("stitchEditPhotoReplace.png");
    tapThumbs({3});
    ASSERT_EQ(scene(), RVSceneTag::Stitch);
    EXPECT_THAT(record.templateCollageConfig.imgsOrder, ElementsAre(2, 1, 0));
    EXPECT_TRUE(record.stitchItemArray()[2]->imagePath.endsWith("IMG_4.jpg"));
    EXPECT_EQ(record.templateCollageConfig.srcImages[2], record.stitchItemArray()[2]->image);
}

TEST_F(Collage, PhotosComeFromThePhotoFolderAndSoDoesAReplacement) {
    for (int photo = 0; photo < 3; ++photo)
        writePhoto(test::scratchPath(QString("Pictures/%1.jpg").arg(photo)), {640, 480 - 40 * photo});
    launch();
    goTo(RVSceneTag::Gallery, {.galleryState = RVGalleryState::CollageNew});
    tapText("Camera Roll");
    wait(1);
    tapThumbs({0, 1});
    tapText("Collage");
    wait(1);
    openMenu(1);
    tapPicture("stitchEditPhotoReplace.png");
    wait(1);
    tapThumbs({2});

    ASSERT_EQ(scene(), RVSceneTag::Stitch);
    const auto& shown = record.templateCollageConfig.srcImages;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].size(), QSizeF(640, 480));
    EXPECT_EQ(shown[1].size(), QSizeF(640, 400));
}

TEST_F(Collage, OneFromTheGalleryReturnsThereAndLeavesNoDraggedEdgeBehind) {
    addPhoto();
    addPhoto();
    launch();
    const auto startWithBoth = [&] {
        gallery::startCollage({{.DBIndex = 1, .bSelected = true}, {.DBIndex = 2, .bSelected = true}});
        wait(2);
    };
    startWithBoth();
    const QRectF undragged = cell(0).frame();
    tapPicture("stitchAdjust.png");
    drag(centerOf(*find<RVEdgeEditMark>()), centerOf(*find<RVEdgeEditMark>()) + QPointF(0, 100));
    ASSERT_NE(cell(0).frame(), undragged);

    tapText("Gallery");
    tapText("No");
    wait(1);
    EXPECT_EQ(scene(), RVSceneTag::Gallery);
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 2);
    startWithBoth();
    EXPECT_EQ(cell(0).frame(), undragged);
}

TEST_F(Collage, OneFromTheViewerReturnsToItsPhotoOrToTheSavedCollage) {
    addPhoto();
    addPhoto();
    launch();
    RVGalleryConfiguration& gallery = RVConfiguration::instance().galleryConfiguration;
    gallery.curIndex = 0;
    goTo(RVSceneTag::GallerySingle);
    for (const auto& [answer, index] : {std::pair{"No", 0}, {"Save", 2}}) {
        wait(1);
        tapPicture("singleStitchBarBtn.png");
        wait(1);
        tapText("Collage");
        wait(1);
        tapText("Gallery");
        tapText(answer);
        wait(1);
        ASSERT_TRUE(screen<RVDisplayViewController>()) << answer;
        EXPECT_TRUE(sees(QString("%1/%2").arg(index + 1).arg(RVAPVInfo::itemCountWithType())))
            << texts().join('|').toStdString();
    }
}

TEST_F(Collage, SpeaksChinese) {
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList{"zh-Hans"});
    open(3);
    tapPicture("stitchEdit.png");
    tapText("背景");
    tapText("花边");
    screenshot("collage-chinese");
    EXPECT_THAT(texts().filter(QRegularExpression("[A-Za-z]")), testing::IsEmpty());
}

TEST(CellMenu, FansOutWhereThereIsRoom) {
    using enum RVPopupButton::Direction;
    const struct {
        QSizeF room;
        QPointF wanted;
        QPointF nail;
        RVPopupButton::Direction direction;
    } cases[] = {{{576, 768}, {10, 10}, {24, 24}, RightDown},
                 {{576, 768}, {560, 750}, {552, 744}, UpLeft},
                 {{576, 768}, {560, 50}, {552, 50}, LeftDown},
                 {{576, 768}, {300, 400}, {300, 400}, UpRight},
                 {{200, 200}, {100, 100}, {100, 100}, RightDown}};
    for (const auto& [room, wanted, nail, direction] : cases) {
        const auto placement = RVPopupButton::placementFor(wanted, room);
        EXPECT_EQ(placement.nail, nail);
        EXPECT_EQ(placement.direction, direction);
    }
    EXPECT_EQ(RVPopupButton::itemOffset(LeftDown, 0, 3).toPoint(), QPoint(-90, 0));
    EXPECT_EQ(RVPopupButton::itemOffset(LeftDown, 2, 3).toPoint(), QPoint(0, 90));
}

}  // namespace
