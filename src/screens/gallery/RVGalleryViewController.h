#pragma once

#include "platform/ui/ViewController.h"
#include "screens/gallery/GalleryBars.h"
#include "screens/gallery/RVThumbCell.h"
#include "screens/wifi/RVWifiCopyVC.h"

class RVGalleryController;
class RVGallerySelectedItemView;
namespace gallery {
class GalleryBrowser;
}
namespace share {
class ShareDispatch;
}
namespace ui {
class Popover;
}

/// The gallery screen. Its state says what it is open for: browsing, acting on several items, or picking for the
/// editor, the collage maker or the share composer. It belongs inside a navigation controller.
class RVGalleryViewController : public ui::ViewController, public EditViewDelegate, public RVWifiCopyVCDelegate {
public:
    RVGalleryViewController();

    RVGalleryState curState() const { return curState_; }
    void setCurState(RVGalleryState state);
    /// Opens the viewer at once, on the settings' current item, if there is any.
    void directToDisplayVC();

    void didSelect(int index) override;
    void selectItem(const library::SelectionEntry&) override { updateBars(); }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void willAnimateRotation(ui::Orientation) override { updateBars(); }

private:
    gallery::GalleryBars::Actions barActions();
    void loadItems();
    void reloadItems();
    void restorePick();
    void updateViews(bool afresh = false);
    void updateBars();
    void openViewer(int index, bool animated);
    void pickForCollage(int index);

    void leftAction();
    void startSelectAction();
    void cancelSelectAction();
    void selectAll();
    void doShareAction();
    void shareItemSelected();
    void doCopyAction();
    void deleteItemSelected();
    void doDeleteAction();
    void deleteData(const library::Selection& selection);
    void WifiCopyAction();
    void willDismissViewController(RVWifiCopyVC&) override { closeWifiPopover(); }
    void closeWifiPopover();

    RVGalleryState curState_ = RVGalleryState::None;
    std::shared_ptr<RVGalleryController> galleryController_;
    /// The selection, which the grid changes in place.
    std::shared_ptr<library::Selection> indexArray_ = std::make_shared<library::Selection>();
    bool hasAppeared_ = false;
    /// An upload has been taken in since the items were last read, which a selection could not show at once.
    bool missesUpload_ = false;

    gallery::GalleryBars bars_;
    std::shared_ptr<gallery::GalleryBrowser> browser_;
    std::shared_ptr<RVGallerySelectedItemView> selectedItemsBar_;
    std::shared_ptr<share::ShareDispatch> share_;
    std::shared_ptr<ui::Popover> wifiPopover_;
};

namespace gallery {

/// The gallery in that state, inside its navigation container.
std::shared_ptr<ui::ViewController> makeScreen(RVSceneTag from, RVGalleryState state);
/// The same, with the viewer open on the current item.
std::shared_ptr<ui::ViewController> makeScreenOnItem(RVSceneTag from);

}  // namespace gallery
