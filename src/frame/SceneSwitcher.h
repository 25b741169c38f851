#pragma once

#include "frame/Scene.h"
#include "platform/base/Object.h"

#include <map>

namespace ui {
class ViewController;
class Window;
}  // namespace ui

namespace frame {

/// What the frame tells a top-level screen whose controller implements this.
class SceneScreen {
public:
    /// The settings have just been saved; the other observers have not heard of it yet.
    virtual void sceneWillResignActive() {}
    /// The next screen exists, and the transition to it is about to begin.
    virtual void sceneWillBeLeft() {}

protected:
    ~SceneScreen() = default;
};

/// Shows one top-level screen at a time in the window. Screens reach it through SceneSwitching.h. Main thread.
class SceneSwitcher : public base::Object {
public:
    /// Makes the screen, inside its navigation container if it has one.
    using Factory = std::function<std::shared_ptr<ui::ViewController>(RVSceneTag from, const SceneInfo& info)>;
    using Factories = std::map<RVSceneTag, Factory>;

    /// The application's switcher: the one made last. Null when it has gone.
    static std::shared_ptr<SceneSwitcher> shared();

    SceneSwitcher(ui::Window& window, Factories factories);

    /// A scene without a screen is logged, and nothing changes.
    void switchViewController(RVSceneTag from, RVSceneTag to, SceneDirection direction, const SceneInfo& info = {});

    RVSceneTag currentScene() const { return current_; }
    RVSceneTag previousScene() const { return previous_; }

    void applicationWillResignActive() { tellScreen(&SceneScreen::sceneWillResignActive); }

private:
    void tellScreen(void (SceneScreen::*news)());

    Weak<ui::Window> window_;
    Factories factories_;
    RVSceneTag current_ = RVSceneTag::None;
    RVSceneTag previous_ = RVSceneTag::None;
};

}  // namespace frame
