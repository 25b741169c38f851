#pragma once

#include "frame/SceneSwitcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popover.h"
#include "screens/home/FirstStartPass.h"
#include "screens/home/Wheel.h"

#include <array>

class RVSingleView;

/// The home screen: a wheel of the four things to do, and the settings. It also hosts the rating prompt and the work
/// of a first start.
class RVHomeViewController : public ui::ViewController, public frame::SceneScreen {
public:
    /// The item that leads back to the scene `from` stands in front.
    explicit RVHomeViewController(RVSceneTag from);

    /// Reads the larger pictures of the screen into the cache. Any thread.
    static void preloadPictures();

    /// Stops the wheel at once, and goes on with an entry that a tap has started.
    void reviseDirectly();
    void sceneWillResignActive() override { reviseDirectly(); }

    void touchesBegan(const ui::Touches& touches) override;
    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    QPointF onWheel(const ui::Touches& touches);
    void runWheel();
    void showWheel();
    void wheelDidStop();
    void singleViewBeTouched(int item);
    void showHaloOn(int item);
    void enterNextController();
    void scheduleRatingPrompt();
    void longTimeUpdate();
    void hideOverlay();
    void showSettings();

    home::Wheel wheel_;
    home::WheelShape shape_{};
    base::Timer inertiaTimer_{this};
    base::Timer entryTimer_{this};
    bool itemTapped_ = false;
    bool ratingPending_ = false;
    home::FirstStartPass firstStartPass_;

    std::array<std::shared_ptr<RVSingleView>, home::Wheel::kItemCount> singleViews_;
    std::shared_ptr<ui::ImageView> product_;
    std::shared_ptr<ui::ImageView> versionPlate_;
    std::shared_ptr<ui::Button> settingsButton_;
    std::shared_ptr<ui::View> overlay_;
    std::shared_ptr<ui::Popover> settingsPopover_;
};
