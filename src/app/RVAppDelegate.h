#pragma once

#include "app/CaptureServices.h"
#include "app/OrientationFollower.h"
#include "frame/SceneSwitcher.h"
#include "platform/ui/Application.h"

class QFile;

/// The launch order and the life cycle of the application.
class RVAppDelegate : public ui::ApplicationDelegate {
public:
    explicit RVAppDelegate(frame::SceneSwitcher::Factories scenes);
    ~RVAppDelegate() override;

    bool didFinishLaunching() override;
    void didBecomeActive() override;
    void willResignActive() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    void willTerminate() override;
    void didReceiveMemoryWarning() override;

private:
    void loadSettings();
    void openFirstScene();

    frame::SceneSwitcher::Factories scenes_;
    std::unique_ptr<QFile> homeLock_;
    app::OrientationFollower orientation_;
    app::CaptureServices capture_;
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<frame::SceneSwitcher> switcher_;
    bool hasBeenActive_ = false;
};
