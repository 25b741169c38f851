#include "app/RVAppDelegate.h"

#include "app/HomeLock.h"
#include "common/DeviceInfo.h"
#include "frame/RVConfiguration.h"
#include "library/RVAsynPhotoObserver.h"
#include "library/RVDBMgr.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Paths.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/SettingsFile.h"
#include "platform/gl/Director.h"
#include "platform/gl/TextureCache.h"
#include "platform/gl/View.h"
#include "platform/ui/Font.h"
#include "platform/ui/Window.h"
#include "render/REKGPUEffectData.h"
#include "screens/editor/Document.h"
#include "screens/home/FirstStartPass.h"
#include "screens/home/RVHomeViewController.h"
#include "screens/support/CrashReportSender.h"
#include "transfer/HTTPServer.h"

namespace {

/// Without GL, of which the user has then been told, the screens that need none still work.
void startGraphics(const QRectF& windowBounds) {
    REKGPUEffectData::setShaderFilePath(base::bundlePath("glsl.data"));
    gl::Director& director = gl::Director::shared();
    auto view = gl::View::create(windowBounds, director.context());
    if (!view)
        return;
    director.enableRetinaDisplay(common::retinaSupported());
    director.setContext(view->context());
    director.initialization();
    director.setView(std::move(view));
}

void startCrashReporting() {
    CrashReportSender& sender = CrashReportSender::sharedCrashReportSender();
    if (RVConfiguration::instance().version.status() == RVVersionNew::Status::Upgrade)
        sender.cleanCrashReports();
    if (const QString address = device::services().text("support", "mail"); !address.isEmpty())
        sender.setRecipients({address});
}

}  // namespace

RVAppDelegate::RVAppDelegate(frame::SceneSwitcher::Factories scenes) : scenes_(std::move(scenes)) {}

RVAppDelegate::~RVAppDelegate() = default;

bool RVAppDelegate::didFinishLaunching() {
    homeLock_ = app::claimHome();
    if (!homeLock_)
        return false;

    // While the graphics driver loads.
    base::runInBackground(RVHomeViewController::preloadPictures);
    base::runInBackground(ui::preloadFonts);
    // Only the Wi-Fi screen starts uploads, and its server does not listen yet.
    HTTPServer::removeLeftoverUploads();

    RVAsynPhotoObserver::instance().setCopiesToAlbum([] { return RVConfiguration::instance().copyCamerRoll; });
    device::setIdleTimerDisabled(true);

    window_ = std::make_shared<ui::Window>();
    switcher_ = std::make_shared<frame::SceneSwitcher>(*window_, std::move(scenes_));
    startGraphics(window_->bounds());

    orientation_.start();
    RVDBMgr::instance().open();
    // Up to the size of a large photo's pixels, which no one else would remove until the next edit.
    editor::removePhotoSetAside();
    capture_.start();
    window_->makeKeyAndVisible();
    return true;
}

void RVAppDelegate::didBecomeActive() {
    loadSettings();
    if (!std::exchange(hasBeenActive_, true)) {
        startCrashReporting();
        openFirstScene();
        if (CrashReportSender::sharedCrashReportSender().hasPendingCrashReport())
            CrashReportSender::sharedCrashReportSender().showCrashAlert();
    }
    RVAsynPhotoObserver::instance().setApplicationInBackground(false);
    RMKAsycPhoto::asycManager().resumeQueue();
}

void RVAppDelegate::willResignActive() {
    RVConfiguration::instance().save();
    switcher_->applicationWillResignActive();
    RMKAsycPhoto::asycManager().pauseQueue();
}

void RVAppDelegate::didEnterBackground() {
    orientation_.stop();
    RVAsynPhotoObserver::instance().setApplicationInBackground(true);
}

void RVAppDelegate::willEnterForeground() {
    // The activation reloads the settings, and captures that finished meanwhile have changed them.
    RVConfiguration::instance().save();
    orientation_.start();
}

void RVAppDelegate::willTerminate() {
    RVConfiguration::instance().save();
    homeLock_.reset();
}

void RVAppDelegate::didReceiveMemoryWarning() {
    gl::TextureCache::shared().removeUnusedTextures();
}

void RVAppDelegate::loadSettings() {
    RVConfiguration& settings = RVConfiguration::instance();
    settings.load();
    if (RVDBMgr::instance().takeNeedsRebuild())
        settings.needRebuildDB = true;
    if (settings.needAutoShowRating)
        ++settings.stepIntoCameraTimes;
    if (!device::isPhotoLibraryAuthorized())
        settings.copyCamerRoll = false;
    // Others reload the settings too, and a rebuild that is cut short must be taken up again at the next launch.
    settings.save();
}

void RVAppDelegate::openFirstScene() {
    RVConfiguration& settings = RVConfiguration::instance();
    // The home screen does this work itself, behind an overlay.
    const bool hasLongWork = home::FirstStartPass::isDue();
    if (!hasLongWork)
        settings.updateIfNeed();

    const RVSceneTag first = settings.cameraEnter && !hasLongWork ? RVSceneTag::Capture : RVSceneTag::Home;
    switcher_->switchViewController(RVSceneTag::None, first, SceneDirection::FromBottom);
    app::CaptureServices::settleLeftoverItems();
}
