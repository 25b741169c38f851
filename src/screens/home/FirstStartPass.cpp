#include "screens/home/FirstStartPass.h"

#include "frame/RVConfiguration.h"
#include "library/RVGalleryController.h"
#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"
#include "platform/ui/Application.h"

namespace home {

bool FirstStartPass::isDue() {
    const RVConfiguration& settings = RVConfiguration::instance();
    return settings.needRebuildDB || settings.version.longTimeUpdate();
}

FirstStartPass::FirstStartPass() {
    base::notifications().addObserver(this, ui::kQuitRequested, [this] { stop_.request_stop(); });
}

void FirstStartPass::start(std::function<void()> finished) {
    finished_ = std::move(finished);
    RVConfiguration& settings = RVConfiguration::instance();
    if (settings.needRebuildDB) {
        settings.nextPhotoID = settings.nextVideoID = 1;
        settings.createTables();
    }
    // The settings belong to the main thread; only the import is long.
    base::runInBackground(
        [self = Weak<FirstStartPass>(this), rebuilds = settings.needRebuildDB, stop = stop_.get_token()] {
            if (rebuilds)
                RVGalleryController::rebuildFromMediaFolder(stop);
            if (!stop.stop_requested())
                base::post([self] { self.notify(&FirstStartPass::finish); });
        });
}

void FirstStartPass::finish() {
    RVConfiguration& settings = RVConfiguration::instance();
    settings.needRebuildDB = false;
    settings.updateIfNeed();
    settings.save();
    finished_();
}

}  // namespace home
