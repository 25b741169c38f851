#include "frame/SceneSwitcher.h"

#include "frame/SceneSwitching.h"
#include "platform/base/Log.h"
#include "platform/device/Usage.h"
#include "platform/ui/ViewController.h"

namespace frame {
namespace {

Weak<SceneSwitcher> sharedSwitcher;

/// The window takes the edge as the user sees it, and so allows for the device's orientation.
ui::Transition pushFrom(SceneDirection direction) {
    constexpr std::array kEdges{ui::Edge::Bottom, ui::Edge::Right, ui::Edge::Top, ui::Edge::Left};
    return {.kind = ui::Transition::Kind::Push,
            .edge = kEdges[static_cast<size_t>(direction) % kEdges.size()],
            .duration = 0.3};
}

}  // namespace

std::shared_ptr<SceneSwitcher> SceneSwitcher::shared() {
    return sharedSwitcher.lock();
}

SceneSwitcher::SceneSwitcher(ui::Window& window, Factories factories)
    : window_(&window), factories_(std::move(factories)) {
    sharedSwitcher = this;
}

void SceneSwitcher::switchViewController(RVSceneTag from, RVSceneTag to, SceneDirection direction,
                                         const SceneInfo& info) {
    if (to == RVSceneTag::None)
        to = RVSceneTag::Home;
    const auto factory = factories_.find(to);
    if (factory == factories_.end()) {
        base::logWarning("Scene %d has no screen", to);
        return;
    }

    previous_ = from;
    current_ = to;
    auto screen = factory->second(from, info);
    tellScreen(&SceneScreen::sceneWillBeLeft);
    device::logEvent("SwitchView", {{"From", static_cast<int>(from)}, {"To", static_cast<int>(to)}});
    window_->setRootViewController(std::move(screen),
                                   from == RVSceneTag::None ? std::nullopt : std::optional(pushFrom(direction)));
}

void SceneSwitcher::tellScreen(void (SceneScreen::*news)()) {
    if (const auto screen = std::dynamic_pointer_cast<SceneScreen>(window_->rootViewController()))
        std::invoke(news, *screen);
}

void switchViewController(RVSceneTag from, RVSceneTag to, SceneDirection direction, const SceneInfo& info) {
    sharedSwitcher.notify(&SceneSwitcher::switchViewController, from, to, direction, info);
}

void switchToScene(RVSceneTag scene, SceneDirection direction, const SceneInfo& info) {
    switchViewController(currentScene(), scene, direction, info);
}

void backToPreScene() {
    if (const auto switcher = SceneSwitcher::shared())
        switchToScene(switcher->previousScene(), SceneDirection::FromLeft);
}

RVSceneTag currentScene() {
    const auto switcher = SceneSwitcher::shared();
    return switcher ? switcher->currentScene() : RVSceneTag::None;
}

}  // namespace frame
