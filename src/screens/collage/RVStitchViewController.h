#pragma once

#include "common/RVAccelerometerManager.h"
#include "platform/ui/ViewController.h"
#include "screens/collage/CollageBars.h"
#include "screens/collage/CollageSaver.h"
#include "screens/collage/ShakeDetector.h"

class RVCollageView;
class RVStitchEditView;
namespace share {
class ShareDispatch;
}

/// The collage screen. The collage itself is in the settings' stitch record, and outlives a visit to the gallery or
/// the composer.
class RVStitchViewController : public ui::ViewController, public RVAccelerometerManagerDelegate {
public:
    RVStitchViewController();

    unsigned supportedOrientations() const override { return ui::kPortraitOnly; }

private:
    using Mode = RVStitchConfiguration::Mode;

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) override;

    void updateNavigationItem();
    /// Once no source is still on its way, shows the pictures and drops the sources that could not be read.
    void pollSources();
    void setCurMode(Mode mode);

    void useTool(collage::CollageBars::Tool tool);
    void updateItemAction(int steps);
    void randAction();
    void saveAction();
    void setEditingLayout(bool editing);
    /// Folds the cell menu and hides the edge handles.
    void putToolsAway();
    void showEdit();
    void hideEdit();

    /// While busy, the screen takes no input.
    void setBusy(bool busy);
    void showIndicator(const QString& message);
    /// Runs a short piece of work once the spinner is up.
    void runBehindIndicator(std::function<void()> work);
    /// The user is told of a failure. `then` hears whether the library has the collage.
    void save(collage::AlbumCopy albumCopy, std::function<void(bool saved)> then = {});

    void backToGalleryAction();
    /// Discards the collage and returns to where it was started.
    void leave();
    void shareAction();
    /// Saves the collage if need be, and makes it the one item to share.
    void addCurToShareList(std::function<void(bool ready)> then);

    RVStitchConfiguration& record_;
    std::shared_ptr<collage::CollageBars> bars_;
    std::shared_ptr<RVCollageView> curCollageView_;
    std::shared_ptr<RVStitchEditView> editView_;
    std::shared_ptr<share::ShareDispatch> share_;
    collage::ShakeDetector shake_;
    base::Timer loading_{this};
    bool isEditLayout_ = false;
    bool busy_ = false;
};
