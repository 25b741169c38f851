#include "BoardTest.h"
#include "frame/RVConfiguration.h"
#include "library/Fixtures.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/Indicators.h"
#include "screens/camera/board/RVCaptureMBView.h"
#include "screens/camera/board/RVGalleryButton.h"
#include "screens/camera/board/RVModeItemButton.h"
#include "screens/camera/board/RVModeSelectView.h"
#include "screens/camera/board/RVPVSwitch.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MainBoard : public test::BoardTest, public RVMBViewDelegate, public RVModeSelectViewDelegate {
protected:
    void SetUp() override { build(); }

    void build() {
        stage().removeAllSubviews();
        board = stage().add<RVCaptureMBView>(QRectF(866.5, 0, 180, 768));
        board->setDelegate(this);
        board->modeSelectView().setDelegate(this);
    }

    void mbViewCaptureBtnPressed(RVCaptureMBView&) override { ++presses; }
    image::Image mbViewImageForState(RVCaptureMBView&, bool pressed, bool forPhoto) override {
        return image::Image::named(QString(forPhoto ? "photoBtn" : "videoBtn") + (pressed ? "On" : ""));
    }
    std::vector<image::Image> mbViewAnimImagesForPhoto(RVCaptureMBView& view, bool forPhoto) override {
        return {mbViewImageForState(view, false, forPhoto), mbViewImageForState(view, true, forPhoto)};
    }
    void modeSelectViewModeIsSelected(RVModeSelectView&, int modeID) override { chosenModes.push_back(modeID); }

    std::shared_ptr<RVCaptureMBView> board;
    int presses = 0;
    std::vector<int> chosenModes;
};

TEST_F(MainBoard, WorkLeavesOnlyTheCaptureButtonAfterItsDelay) {
    board->setIsPhoto(false);
    board->startWorkAndDisableInput();
    board->delayCaptureBtn();
    tap(board->captureButton());
    tap(board->pvSwitch());
    tap(board->galleryButton());
    EXPECT_EQ(presses, 0);
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_TRUE(waitFor([&] { return findPicture("videoBtnOn"); }, 1));

    wait(3);
    tap(board->captureButton());
    EXPECT_EQ(presses, 1);

    board->stopWork();
    EXPECT_TRUE(findPicture("videoBtn"));
    tap(board->galleryButton());
    EXPECT_EQ(sentValue(camera::kTargetViewKey), static_cast<int>(RVSceneTag::Gallery));
    EXPECT_EQ(RVConfiguration::instance().galleryConfiguration.firstFromTag, RVSceneTag::Capture);
}

TEST_F(MainBoard, SwitchTurnsOverOncePerTapOrLongEnoughDrag) {
    const QPointF thumb = centerOf(*findPicture("pvThumb"));
    drag(thumb, thumb - QPointF(0, 20));
    wait();
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_EQ(centerOf(*findPicture("pvThumb")), thumb);

    press(thumb);
    moveTo(thumb - QPointF(0, 60));
    moveTo(thumb + QPointF(0, 60));
    release();
    EXPECT_EQ(takeSent().size(), 1u);
    EXPECT_FALSE(board->pvSwitch().isPhoto());
    EXPECT_TRUE(board->isPhoto());

    tap(board->pvSwitch());
    EXPECT_EQ(takeSent().size(), 1u);
    EXPECT_EQ(centerOf(*findPicture("pvThumb")), thumb);
}

TEST_F(MainBoard, StripSlidesOnlyVerticallyAndStaysOnTheBoard) {
    const QPointF before = centerOf(board->captureButton());
    const QPointF handle = centerOf(*findPicture("move"));
    drag(handle, handle + QPointF(-200, -500));
    EXPECT_EQ(centerOf(board->captureButton()), QPointF(before.x(), 245));
    EXPECT_TRUE(findPicture("move"));
}

TEST_F(MainBoard, ModeButtonTogglesTheChooserWhichReportsEveryTap) {
    tap(board->modeButton());
    board->modeSelectViewDidShow();
    EXPECT_TRUE(findPicture("modeBtnOn"));
    tapText("Panorama");
    tapText("Panorama");
    EXPECT_THAT(chosenModes, ElementsAre(RVPhotoModePanorama, RVPhotoModePanorama));
    EXPECT_TRUE(findPicture("modePanoramaOn"));
    EXPECT_FALSE(findPicture("modeNormalOn"));

    // A chooser that something else has closed opens at the next tap.
    board->modeSelectViewDidHide();
    tap(board->modeButton());
    EXPECT_THAT(takeSent(), ElementsAre(RVActionModeSelectViewMoveIn, RVActionModeSelectViewMoveIn));
    tap(board->modeButton());
    EXPECT_THAT(takeSent(), ElementsAre(testing::Ne(RVActionModeSelectViewMoveIn)));
}

TEST_F(MainBoard, ModeNamesShrinkBeforeAWordBreaksButNotForEver) {
    const auto fit = [](const QString& name) {
        const camera::NameFit result = camera::fitModeName(name, {81, 35.5}, true);
        return std::pair(result.fontSize, result.lines);
    };
    EXPECT_EQ(fit("Smile Shutter"), std::pair(14.0, 2));
    EXPECT_EQ(fit("Photographic Art"), std::pair(12.0, 2));
    EXPECT_EQ(fit("Photographically").second, 1);
    EXPECT_EQ(camera::fitModeName("Anti-Shake", {71, 35.5}, true).lines, 1);
    EXPECT_EQ(fit(QString("far too long ").repeated(20)).first, 8);
}

TEST_F(MainBoard, OnlyLanguagesWrittenWithoutSpacesLetANameBreakInsideAWord) {
    // One word far too wide for the item: kept on one line, it is cut short; on two, it breaks inside.
    const RVModeInfo mode({{"ID", 1}, {"Name", "Photographicallyspeaking"}});
    using List = QStringList;
    for (const auto& [languages, lines] : {std::pair{List{"ja"}, 2},
                                           {{"KO", "en"}, 2},
                                           {{"zh-Hant"}, 2},
                                           {{"zh-hans"}, 2},
                                           {{"en"}, 1},
                                           {{"fr", "zh-Hans"}, 1},
                                           {{"ja-JP"}, 1},
                                           {{"zh-Hans-CN"}, 1}}) {
        base::UserDefaults::standard().setValue("AppleLanguages", languages);
        stage().removeAllSubviews();
        stage().add<RVModeItemButton>(QPointF(), mode);
        const ui::Label* name = find<ui::Label>();
        ASSERT_TRUE(name);
        EXPECT_EQ(name->shown().lines.size(), lines) << languages.join(',').toStdString();
    }
    base::UserDefaults::standard().setValue("AppleLanguages", {});
}

TEST_F(MainBoard, EveryModeNameKeepsClearOfItsSidesAndStartsUnderItsIcon) {
    // Where white ink lies below a height, in the view's points.
    const auto inkBelow = [](ui::View& view, double top) {
        const double scale = 4;
        const QImage picture = view.snapshot(scale);
        QRect ink;
        for (int y = int(top * scale); y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) > 200 && qAlpha(picture.pixel(x, y)) > 200)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return QRectF(ink.x() / scale, ink.y() / scale, ink.width() / scale, ink.height() / scale);
    };
    base::UserDefaults& defaults = base::UserDefaults::standard();
    const QVariant languages = defaults.value("AppleLanguages");
    for (const QString language : {"en", "zh-Hans"}) {
        SCOPED_TRACE(language.toStdString());
        defaults.setValue("AppleLanguages", QStringList{language});
        build();
        const auto items = findAll<RVModeItemButton>();
        ASSERT_EQ(items.size(), 9U);
        std::optional<double> firstTop;
        for (RVModeItemButton* item : items) {
            const QRectF ink = inkBelow(*item, 45.5);
            const ui::Label* name = nullptr;
            for (const auto& view : item->subviews()) {
                if (const auto* label = dynamic_cast<const ui::Label*>(view.get()))
                    name = label;
            }
            ASSERT_TRUE(name);
            SCOPED_TRACE(name->text().toStdString());
            // A name of two words takes two lines, and one word keeps one, with a hyphen too.
            if (language == "en") {
                EXPECT_EQ(name->shown().lines.size(), name->text().split(' ').size());
            }
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.left(), 5);
            EXPECT_GE(item->width() - ink.right(), 5);
            EXPECT_LE(ink.bottom(), item->height());
            // The first lines of all names stand on one line; a second one hangs below.
            if (!firstTop)
                firstTop = ink.top();
            EXPECT_NEAR(ink.top(), *firstTop, 1.5);
        }
    }
    defaults.setValue("AppleLanguages", languages);
}

TEST_F(MainBoard, BadgeGrowsToTheLeft) {
    EXPECT_FALSE(sees("0"));
    const std::tuple<int, QString, double> cases[] = {
        {9, "9", 23}, {10, "10", 31}, {999, "999", 39}, {1000, "999⊕", 47}};
    for (const auto& [count, title, width] : cases) {
        board->setGalleryNewItemNum(count - 1);
        board->newItemIsTaken();
        EXPECT_TRUE(sees(title));
        const auto labels = findAll<ui::Label>();
        const auto label = std::ranges::find(labels, title, &ui::Label::text);
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((*label)->superview()->frame(), QRectF(51.5 - width, -3, width, 22));
    }
}

TEST_F(MainBoard, SpinnerFollowsTheItemsInProcessing) {
    board->newItemIsTaken();
    EXPECT_FALSE(find<ui::Spinner>());
    RVAsynPhotoObserver::instance().addProcessingItem(5);
    wait();
    EXPECT_TRUE(find<ui::Spinner>());
    RVAsynPhotoObserver::instance().removeProcessingItem(5);
    wait();
    EXPECT_FALSE(find<ui::Spinner>());
}

TEST_F(MainBoard, ThumbnailComesFromTheNewestRecordThatHasOneAndThenFromTheNews) {
    const auto shownColor = [&] { return screenshot().pixelColor(centerOf(board->galleryButton()).toPoint()); };
    test::addPhoto("IMG_1.jpg");
    test::addRecord("IMG_2.jpg");
    base::removePath(RVAPVInfo::latestItemThumbPath());
    build();
    EXPECT_GT(shownColor().red(), 240);
    EXPECT_LT(shownColor().blue(), 20);
    EXPECT_TRUE(base::fileExists(RVAPVInfo::latestItemThumbPath()));

    base::notifications().post(kFinishGenerateItemThumb, nullptr,
                               {{kGeneratedItemThumb, QVariant::fromValue(test::plainPicture({8, 8}, Qt::blue))}});
    wait(1);
    EXPECT_EQ(shownColor(), QColor(Qt::blue));
}

}  // namespace
