#pragma once

#include "controls/KQVolumeButtons.h"
#include "platform/ui/ViewController.h"
#include "screens/viewer/RVDisplayScrollView.h"

class RVAssetInfoPage;
class RVGalleryController;
class RVVideoSlider;
namespace share {
class ShareDispatch;
}
namespace ui {
class Dialog;
}
namespace viewer {
class Pager;
}

/// The full-screen viewer, which the gallery pushes. It pages through the gallery's items, acts on the one on show,
/// and keeps that one's position in the settings.
class RVDisplayViewController : public ui::ViewController,
                                public RVDisplayScrollViewDelegate,
                                public KQVolumeButtonsDelegate {
public:
    RVDisplayViewController(std::shared_ptr<RVGalleryController> galleryController, int index);

    int indexOfItemID() const;
    /// Null while an item is being deleted.
    std::shared_ptr<RVDisplayScrollView> getCurPage() const;
    /// Shows the description of the item on show, or hides it again.
    void showInfoPage();

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool) override { loadRealImgSoon(); }
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void pageWasTapped(RVDisplayScrollView& page) override;
    void pagePlayStatusDidChange(RVDisplayScrollView& page) override;
    void pageProgressDidChange(RVDisplayScrollView& page) override;
    void volumeUpButtonPressed(KQVolumeButtons&) override { cameraAction(); }
    void volumeDownButtonPressed(KQVolumeButtons&) override { cameraAction(); }

    void indexDidChange();
    void reloadPage(int itemID);
    void loadRealImgSoon();
    void setBarsHidden(bool hidden);
    void updateNavigationbar();
    void updateToolbar();
    void updateVideoProgress();
    /// On a photo the volume keys lead to the camera.
    void takeVolumeKeys(bool takes);
    std::shared_ptr<RVAPVInfo> currentPhoto() const;

    void cameraAction();
    void playAction();
    void shareAction();
    void saveToCameraRool(int itemID);
    void presentEditVC();
    void stitchAction();
    void deleteAction();
    void deleteItem(int itemID);
    void doAdditionAfterDelete();

    std::shared_ptr<RVGalleryController> galleryController_;
    std::shared_ptr<viewer::Pager> pager_;
    std::shared_ptr<RVVideoSlider> videoSlider_;
    std::shared_ptr<RVAssetInfoPage> infoPage_;
    Weak<ui::View> deleteBarButton_;
    Weak<ui::Dialog> lastAS_;
    std::shared_ptr<share::ShareDispatch> share_;
    std::shared_ptr<KQVolumeButtons> buttonStealer_;
    base::Timer stealerTimer_{this};
    base::Timer realImgTimer_{this};
};
