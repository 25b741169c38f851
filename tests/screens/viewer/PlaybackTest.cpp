#include "library/MediaImport.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "screens/viewer/AssetBrowserItem.h"
#include "screens/viewer/RVAudioPlay.h"
#include "screens/viewer/RVDisplayScrollView.h"
#include "screens/viewer/RVSonoprintDisplayView.h"
#include "screens/viewer/RVVideoDisplayView.h"
#include "screens/viewer/SimpleEditor.h"
#include "support/Movies.h"
#include "support/Paths.h"
#include "support/Waiting.h"
#include "support/ui/UiTest.h"

namespace {

class Playback : public test::UiTest {
protected:
    static std::shared_ptr<RVAPVInfo> addVideo() {
        base::makeFolder(library::mediaPath());
        library::importFile(test::makeMovie(library::mediaPath("MOV_1.mov")));
        return RVAPVInfo::lastItem();
    }
};

TEST_F(Playback, StillsAreCroppedOrFittedAndNeedAPicture) {
    using enum AssetBrowserItem::FillMode;
    const auto stillSize = [](AssetBrowserItem& item, AssetBrowserItem::FillMode mode) {
        QSize size;
        item.generateThumbnailAsynchronously({120, 90}, mode, [&](const auto& still) { size = still.image.size(); });
        test::settle();
        return size;
    };
    AssetBrowserItem wide(test::makeMovie(test::scratchPath("wide.mov"), {.size = {320, 180}, .seconds = 1}));
    EXPECT_EQ(stillSize(wide, Crop), QSize(120, 90));
    EXPECT_EQ(stillSize(wide, Fit).width(), 120);
    EXPECT_LT(stillSize(wide, Fit).height(), 70);

    AssetBrowserItem sound(test::makeMovie(test::scratchPath("sound.mov"), {.seconds = 1, .picture = false}));
    EXPECT_TRUE(sound.audioOnly());
    EXPECT_EQ(stillSize(sound, Crop), QSize(0, 0));
}

TEST_F(Playback, ClipsAreLaidEndToEndAndExported) {
    struct Listener : base::Object, EditDelegate {
        void notifyExportFinish(bool) override { finished = true; }
        bool finished = false;
    } listener;
    const av::Asset movie(test::makeMovie(test::scratchPath("clip.mov")));
    SimpleEditor editor;
    editor.setClips({{movie, av::TimeRange{1, 0.5}}, {movie, av::TimeRange{0, 1}}});
    base::writeFile(base::documentsPath("Output-.mp4"), "an earlier one");
    editor.exportVideo(&listener);
    ASSERT_TRUE(test::waitUntil([&] { return listener.finished; }));

    const QString exported = base::documentsPath("Output--1.mp4");
    EXPECT_NEAR(test::probeDuration(exported, "v"), 1.5, 0.1);
    EXPECT_TRUE(test::looksLike(test::movieFrameAt(exported, 0.2).pixelColor(100, 80), test::movieColourAt(1.2)));
    editor.setOnlyAudio(true);
    EXPECT_FALSE(editor.buildComposition().videoTrack());
}

TEST_F(Playback, TheStillOfADeletedVideoIsDropped) {
    const auto record = addVideo();
    base::removePath(record->videoPreviewPath());
    stage().add<RVVideoDisplayView>(stage().bounds(), record)->genThumbnail();
    RVAPVInfo::deleteRecordWithItemID(record->itemID());
    wait();
    EXPECT_FALSE(base::fileExists(record->videoPreviewPath()));
}

TEST_F(Playback, ACancelledScrubPlaysOn) {
    const auto video = stage().add<RVVideoDisplayView>(stage().bounds(), addVideo());
    const auto slider = stage().add<RVVideoSlider>(QRectF(0, 0, 320, 30));
    video->playORpause();
    slider->setSliderDelegate(video);
    slider->setDuration(video->duration());
    const auto finger = std::make_shared<ui::Touch>();
    finger->position = slider->mapTo(nullptr, QPointF(80, 10));
    slider->touchesBegan({finger});
    wait();
    EXPECT_NEAR(video->currentTime(), 0.5, 0.05);
    slider->touchesCancelled({finger});
    wait();
    EXPECT_NEAR(video->currentTime(), 1, 0.05);
}

TEST_F(Playback, ASonoprintIsShownAndStaysSilent) {
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Sonoprint);
    record.setFileName("IMG_1.jpg");
    base::copyFile(test::photographPath(), record.filePath());
    record.saveToDB();
    const auto page = stage().add<RVDisplayScrollView>(nullptr);
    page->setFrame(stage().bounds());
    page->display(record.itemID());
    page->playable()->playORpause();
    wait();
    EXPECT_EQ(page->photoView()->image().pixelSize(), QSize(1024, 768));
    EXPECT_FALSE(page->playable()->playing());
}

TEST_F(Playback, ASoundReportsItsEnd) {
    EXPECT_FALSE(RVAudioPlay::initWidthPath({}));
    const auto sound =
        RVAudioPlay::initWidthPath(test::makeMovie(test::scratchPath("sound.mov"), {.seconds = 1, .picture = false}));
    sound->playAndRemove();
    wait();
    EXPECT_TRUE(sound->bPlaying().get());
    wait(1);
    EXPECT_FALSE(sound->bPlaying().get());

    base::writeFile(test::scratchPath("noise.mov"), "no sound");
    const auto broken = RVAudioPlay::initWidthPath(test::scratchPath("noise.mov"));
    std::vector<bool> heard;
    broken->bPlaying().observe(broken, [&](bool playing) { heard.push_back(playing); });
    broken->audioPlay();
    broken->audioPause();
    broken->audioPlay();
    broken->audioStop();
    EXPECT_EQ(heard, (std::vector{true, false, true, false}));
}

}  // namespace
