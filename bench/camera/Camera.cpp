// The whole application at the camera screen, on the built-in scene: what a preview frame costs, and whether taking
// photos makes it grow.

#include "Bench.h"
#include "app/RVAppDelegate.h"
#include "app/Scenes.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/av/Media.h"
#include "platform/gl/Director.h"
#include "platform/gl/Node.h"
#include "platform/gl/RenderScope.h"
#include "platform/gl/Sprite.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Host.h"
#include "screens/camera/RVCaptureView.h"
#include "screens/camera/RVCaptureViewController.h"
#include "screens/camera/framework/RVCaptureModeControl.h"
#include "screens/camera/framework/RVCaptureModeControlView.h"
#include "screens/camera/session/RVCaptureController.h"
#include "support/Waiting.h"
#include "support/gl/Engine.h"
#include "support/ui/UiTest.h"

#include <QWidget>

namespace {

constexpr QSize kFrameSize(1024, 768);
constexpr int kFrames = 45;
/// The first photos bring in what stays for the rest of the run. A still of the built-in scene is a little smaller
/// than 32 MiB, the most to which glibc raises its threshold for handing a block straight back to the system, so the
/// pictures of the camera and of a save stay in the heap once freed, until the program gives them back when the
/// camera has closed, no save runs and nothing is left in processing, as after each visit here.
constexpr int kWarmUpShots = 20;
constexpr int kShots = 100;
constexpr int kShotsPerVisit = 10;

void require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(what);
}

class Photographer : public test::Person {
public:
    Photographer() {
        RVCameraConfiguration& settings = RVConfiguration::instance().cameraConfiguration;
        settings.showGrid = settings.showISO = settings.showGradienter = true;
        RVConfiguration::instance().save();
        require(ui::Application::instance().launch(std::make_shared<RVAppDelegate>(app::scenes())), "No launch");
        wait();
    }
    ~Photographer() { ui::Application::instance().terminate(); }

    void enterCamera() {
        frame::switchToScene(RVSceneTag::Capture, SceneDirection::FromRight);
        waitUntilReady();
    }

    void leaveCamera() {
        tap(*findPicture("captureHomeBtn.png"));
        require(waitFor([] { return frame::currentScene() == RVSceneTag::Home; }), "The camera was not left");
        wait();
    }

    /// From the camera's tick to the pixels of the desktop window.
    double frameSeconds() {
        const ui::Host host(window());
        host.widget().resize(kFrameSize);
        wait(0.1);
        const auto& modeView = camera().captureModeControl().modeControlView();
        modeView->showComponents();
        modeView->showFEMark();

        const unsigned framesBefore = gl::Director::shared().totalFrames();
        const int paintsBefore = host.paintCount();
        const double seconds = bench::medianSeconds(kFrames, [this] {
            clock().advance(1.0 / av::kFrameRate);
            window().update();
        });
        require(gl::Director::shared().totalFrames() - framesBefore >= kFrames, "Frames were dropped");
        require(host.paintCount() - paintsBefore >= kFrames, "Frames were not painted");
        return seconds;
    }

    void shoot() {
        tap(shutter());
        waitUntilReady();
        require(waitFor([] { return !RVAsynPhotoObserver::instance().isAnyItemStillInProcessing(); }), "No save");
    }

private:
    RVCaptureViewController& camera() const {
        return dynamic_cast<RVCaptureViewController&>(*window().rootViewController());
    }
    ui::Button& shutter() const { return camera().cameraView().mbView()->captureButton(); }
    void waitUntilReady() {
        require(waitFor([this] { return camera().cameraView().isUserInteractionEnabled() && shutter().isEnabled(); }),
                "The camera does not come to rest");
    }
};

/// Upload, drawing and read-back of one frame. The camera must not be on show.
double passThroughSeconds() {
    const QImage frame = test::photographOfSize(kFrameSize);
    gl::Director& director = gl::Director::shared();
    const gl::RenderScope scope;
    const auto sprite =
        std::make_shared<gl::Sprite>(std::make_shared<gl::Texture>(nullptr, gl::PixelFormat::BGRA8888, kFrameSize));
    sprite->setAnchorPoint({0, 0});
    const auto scene = std::make_shared<gl::Scene>();
    scene->addChild(sprite);
    director.runWithScene(scene);
    const QSize surfaceSize = director.surface().size();
    director.surface().resize(kFrameSize);
    const double seconds = bench::medianSeconds(kFrames, [&] {
        sprite->texture()->updateWithData(frame.constBits());
        director.drawScene();
    });
    director.surface().resize(surfaceSize);
    director.cleanCurrentScene();
    return seconds;
}

void run() {
    Photographer photographer;
    photographer.enterCamera();
    const double frame = photographer.frameSeconds();
    photographer.leaveCamera();
    const double bare = passThroughSeconds();
    bench::report("camera.frame", frame / bare);
    bench::report("camera.frame_ms", 1000 * frame);

    double warm = 0;
    for (int shot = 1; shot <= kShots; ++shot) {
        if (shot % kShotsPerVisit == 1)
            photographer.enterCamera();
        photographer.shoot();
        if (shot % kShotsPerVisit == 0)
            photographer.leaveCamera();
        if (shot == kWarmUpShots)
            warm = bench::residentMegabytes();
    }
    require(RVAPVInfo::itemCountWithType() == kShots, "Photos are missing");
    bench::report("camera.growth_mb", bench::residentMegabytes() - warm);
}

const bench::Suite kSuite("camera", run);

}  // namespace
