#include "capture/RMKMediaSession.h"
#include "capture/imports/RMKCameraImport.h"
#include "capture/layers/RMKMediaCameraLayer.h"
#include "frame/RVConfiguration.h"
#include "library/ItemWrite.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"
#include "screens/camera/RVModeInfo.h"
#include "screens/camera/framework/RecordingOverlay.h"
#include "screens/camera/session/CaptureRules.h"
#include "screens/camera/session/RVCaptureController.h"
#include "support/gl/Engine.h"
#include "support/ui/UiTest.h"

#include <QDir>

namespace {

using OutputType = RMKMediaOutput::Type;
using testing::ElementsAre;

struct Screen : base::Object, RVCaptureControllerDelegate {
    void photoDidFinished() override { heard += "photo "; }
    void photoDidFailed() override { heard += "failure "; }
    void videoDidFinished(bool) override { heard += "movie "; }
    std::string heard;
};

struct CaptureController : test::UiTest {
    CaptureController() { test::startEngine(); }

    std::vector<OutputType> outputs() const {
        std::vector<OutputType> types;
        for (const auto& output : controller->mediaSession()->outputs())
            types.push_back(output->type());
        return types;
    }

    void expectEmptyLibrary() {
        wait(0.05);
        EXPECT_EQ(RVAPVInfo::itemCountWithType(), 0);
        EXPECT_FALSE(RVAsynPhotoObserver::instance().isAnyItemStillInProcessing());
    }

    RVCameraConfiguration& settings = RVConfiguration::instance().cameraConfiguration;
    Screen screen;
    std::shared_ptr<RVCaptureController> controller = std::make_shared<RVCaptureController>(&screen);
};

TEST_F(CaptureController, EachSideAndModeGetsItsGraph) {
    struct Case {
        bool isPhoto;
        int mode;
        unsigned importMode;
        bool smiles;
        bool panorama;
    };
    for (const Case& wanted : {Case{true, RVPhotoModeNormal, 3, false, false},
                               {true, RVPhotoModeSmileShutter, 3, true, false},
                               {true, RVPhotoModePanorama, 1, false, true},
                               {true, RVPhotoModeFaceTimer, 3, true, false},
                               {false, RVPhotoModeNormal, 5, false, false},
                               {true, RVPhotoModeColorSplash, 3, false, false}}) {
        SCOPED_TRACE(wanted.mode);
        settings.isPhoto = wanted.isPhoto;
        wanted.isPhoto ? controller->changeToPhotoMode(wanted.mode, 0) : controller->changeToVideoMode(wanted.mode, 0);
        EXPECT_TRUE(controller->cameraImport()->isRunning());
        EXPECT_EQ(controller->cameraImport()->activeMode(), wanted.importMode);
        EXPECT_EQ(controller->cameraImport()->sessionPreset(), wanted.isPhoto ? av::Preset::Photo : av::Preset::Medium);
        EXPECT_EQ(controller->mediaSession()->editor()->layers().size(), 1u);
        EXPECT_EQ(controller->cameraLayer()->supportSmileDetection(), wanted.smiles);
        EXPECT_EQ(controller->cameraLayer()->supportPMK(), wanted.panorama);
        EXPECT_THAT(outputs(),
                    ElementsAre(OutputType::Preview, wanted.isPhoto ? OutputType::PhotoFile : OutputType::VideoFile));
    }
}

TEST_F(CaptureController, LayerSettingsKeepWhatTheyAreNotGiven) {
    controller->changeToPhotoMode(RVPhotoModeNormal, 0);
    const capture::LayerSettings& layer = controller->cameraLayer()->settings();
    controller->updateTiltShiftSetting(2, {}, 0, 0);
    controller->updateTiltShiftSetting(5, {37.9, 62.2}, 20.7, 45.5);
    EXPECT_EQ(layer.tiltshiftType, 1);
    EXPECT_EQ(NSStringFromAPos(layer.tiltshiftPosition), "37,62");

    controller->setDecolorLock(true, 0x03FF8000);
    controller->setDecolorLock(false, 0);
    EXPECT_EQ(capture::packColor(layer.decolorSelected), 0x03FF8000u);
}

TEST_F(CaptureController, RefusedCapturesLeaveNoTrace) {
    controller->capturePhoto();
    controller->startPMKWith({});
    EXPECT_FALSE(controller->startVideo());
    expectEmptyLibrary();
    EXPECT_EQ(screen.heard, "failure failure ");
}

TEST_F(CaptureController, APanoramaThatIsCancelledOrLeftBehindLeavesNoTrace) {
    const std::function<void()> endings[] = {[this] { controller->cancelPMK(); },
                                             [this] { controller->changeToPhotoMode(RVPhotoModeNormal, 0); },
                                             [this] { controller.reset(); }};
    for (const auto& end : endings) {
        controller->changeToPhotoMode(RVPhotoModePanorama, 0);
        controller->startPMKWith({});
        EXPECT_EQ(RVAPVInfo::itemCountWithType(), 1);
        end();
        expectEmptyLibrary();
    }
    EXPECT_EQ(screen.heard, "");
}

TEST(CaptureRules, TheDateStampFollowsTheSettingAndTheLanguage) {
    RVAPVInfo record;
    record.setCreatedTime({{2031, 4, 9}, {12, 0}});
    RVConfiguration& settings = RVConfiguration::instance();
    for (const auto& [stamps, language, text] : {std::tuple{true, "en", "04/09/2031"},
                                                 {true, "en-GB", "2031.04.09"},
                                                 {true, "fr", "2031.04.09"},
                                                 {true, "zh-Hans", "2031.04.09"},
                                                 {false, "en", ""}}) {
        settings.photoTimeTag = stamps;
        base::UserDefaults::standard().setValue("AppleLanguages", QStringList(language));
        const QVariantMap photo =
            camera::photoCaptureInfo(record, settings)[kRMKMediaSessionPropertyPhotoDictionary].toMap();
        EXPECT_EQ(photo[kRMKMediaSessionPropertyPhotoDateCreated].toString(), text);
    }
}

// The camera writes into the item's own partial file, which no file of the media folder can be.
TEST(CaptureRules, EachCaptureIsWrittenByWayOfItsItemsPartialFile) {
    RVAPVInfo record;
    record.setFileName("IMG_3.jpg");
    ASSERT_TRUE(record.saveToDB());
    const RVConfiguration& settings = RVConfiguration::instance();
    const QString partial = library::partialFilePath(record.itemID());
    for (const auto& [info, kind] :
         {std::pair(camera::photoCaptureInfo(record, settings), kRMKMediaSessionPropertyPhotoDictionary),
          std::pair(camera::panoramaCaptureInfo(record, settings), kRMKMediaSessionPropertyPhotoDictionary)}) {
        const QString named = info[kind].toMap()[kRMKMediaSessionPropertyPartialFilePath].toString();
        EXPECT_TRUE(QDir::isRelativePath(named)) << named.toStdString();
        EXPECT_EQ(base::libraryPath(named), partial);
    }
    const QVariantMap movie =
        camera::movieCaptureInfo(record, settings)[kRMKMediaSessionPropertyVideoDictionary].toMap();
    EXPECT_EQ(movie[kRMKMediaSessionPropertyPartialFilePath].toString(), partial);
}

TEST(CaptureRules, UsageNamesOnlyWhatBelongsToTheModeAndTheCamera) {
    const RVCameraConfiguration splash{.photoMode = RVPhotoModeColorSplash, .effectID = 987654, .colorSplashMode = 1};
    EXPECT_EQ(camera::photoUsage(splash, false), QVariantMap({{"CaptureCameraPosition", "CaptureBackCamera"},
                                                              {"CaptureEffect", "NoneEffectChoose"},
                                                              {"CaptureMode", "CaptureColorSplash"},
                                                              {"CaptureColorMode", "CaptureKeepColor"},
                                                              {"CaptureColorLock", "OFF"}}));
    const QVariantMap tilted = camera::photoUsage({.photoMode = RVPhotoModeTiltShift, .tiltshitfMode = 9}, true);
    EXPECT_EQ(tilted["CaptureTiltShiftMode"], "CaptureTiltShift_ClassicLandscape");
    EXPECT_EQ(tilted["CaptureFlashTorch"], "CaptureFlashAuto");
}

TEST(RecordTime, TheHoursMayOutgrowTwoDigits) {
    EXPECT_EQ(camera::recordTimeText(3725), "REC: 01:02:05");
    EXPECT_EQ(camera::recordTimeText(360000), "REC: 100:00:00");
}

}  // namespace
