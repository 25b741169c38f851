#include "screens/viewer/RVDisplayViewController.h"

#include "collage/Sources.h"
#include "common/ImageTools.h"
#include "controls/AlbumExport.h"
#include "controls/BarButtons.h"
#include "controls/ImageSelectFilters.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "library/RVAPVInfo.h"
#include "platform/av/AudioSession.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Text.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "screens/share/ShareDispatch.h"
#include "screens/viewer/DeleteAnimation.h"
#include "screens/viewer/Pager.h"
#include "screens/viewer/RVAssetInfoPage.h"
#include "screens/viewer/RVVideoDisplayView.h"

using library::MediaType;
using library::PickVerdict;

namespace {

constexpr double kRealImgDelay = 0.3;
constexpr double kVolumeKeysDelay = 0.1;
constexpr double kAfterDeleteDelay = 0.5;
constexpr double kSliderHeight = 30;
constexpr QSizeF kToolSize{40, 44};
constexpr double kToolbarMargin = 20;

RVConfiguration& settings() {
    return RVConfiguration::instance();
}

QRectF infoPageFrame(QSizeF screen) {
    return {screen.width() > screen.height() ? QPointF(165, 128) : QPointF(5, 280), QSizeF(300, 155)};
}

QString deleteTitleFor(MediaType type) {
    switch (type) {
    case MediaType::Video: return localized("Delete Video");
    case MediaType::Sonoprint: return localized("Delete Sonoprint");
    default: return localized("Delete Photo");
    }
}

}  // namespace

RVDisplayViewController::RVDisplayViewController(std::shared_ptr<RVGalleryController> galleryController, int index)
    : galleryController_(std::move(galleryController)),
      pager_(std::make_shared<viewer::Pager>(galleryController_->itemArray(), index, this)) {
    settings().galleryConfiguration.curIndex = pager_->index();
    pager_->didMove.connect(this, [this] { videoSlider_->setHidden(true); });
    pager_->indexChanged.connect(this, [this] { indexDidChange(); });
    pager_->didComeToRest.connect(this, [this] {
        updateToolbar();
        if (const auto page = getCurPage())
            page->loadRealImg();
    });

    base::notifications().addObserver(this, ui::kDidReceiveMemoryWarning, [this] { pager_->dropRecycledPages(); });
    // The gallery's data source passes the news of a finished item on to the main thread.
    base::notifications().addObserver(
        this, kFinishReloadItemThumb,
        [this](const base::Notification& finished) { reloadPage(finished.userInfo[kFinishReloadItemThumbID].toInt()); },
        galleryController_);
}

int RVDisplayViewController::indexOfItemID() const {
    return pager_->index();
}

std::shared_ptr<RVDisplayScrollView> RVDisplayViewController::getCurPage() const {
    return pager_->getCurPage();
}

std::shared_ptr<RVAPVInfo> RVDisplayViewController::currentPhoto() const {
    const auto page = getCurPage();
    return page && page->type() == MediaType::Photo && !page->isProcessing() ? page->apvInfo() : nullptr;
}

void RVDisplayViewController::loadView() {
    ViewController::loadView();
    view()->setBackgroundColor(Qt::black);
    view()->addSubview(pager_);
    videoSlider_ = view()->add<RVVideoSlider>(QRectF(0, ui::kBarHeight, view()->width(), kSliderHeight));
    videoSlider_->setAutoresizing(ui::kFlexibleWidth);
    videoSlider_->setHidden(true);
}

void RVDisplayViewController::viewWillAppear(bool) {
    ui::NavigationController& navigation = *navigationController();
    for (ui::Bar* bar : std::initializer_list<ui::Bar*>{&navigation.navigationBar(), &navigation.toolbar()}) {
        bar->setBackgroundImage({});
        bar->setTranslucent(true);
    }
    setBarsHidden(false);
    pager_->fitTo(view()->size());
    updateNavigationbar();
    updateToolbar();
    settings().galleryConfiguration.isSingle = true;
}

void RVDisplayViewController::viewWillDisappear(bool) {
    pager_->stopPages();
    takeVolumeKeys(false);
    navigationController()->setNavigationBarHidden(false);
    navigationController()->setToolbarHidden(true);
}

void RVDisplayViewController::viewDidLayoutSubviews() {
    pager_->fitTo(view()->size());
    if (infoPage_)
        infoPage_->setFrame(infoPageFrame(view()->size()));
}

void RVDisplayViewController::indexDidChange() {
    settings().galleryConfiguration.curIndex = pager_->index();
    videoSlider_->setSliderDelegate(nullptr);
    updateNavigationbar();
}

void RVDisplayViewController::reloadPage(int itemID) {
    pager_->dropRecycledPages();
    if (const auto page = pager_->pageOf(itemID)) {
        page->display(itemID);
        updateNavigationbar();
        updateToolbar();
        loadRealImgSoon();
    }
}

void RVDisplayViewController::loadRealImgSoon() {
    realImgTimer_.start(kRealImgDelay, [this] {
        if (const auto page = getCurPage())
            page->loadRealImg();
    });
}

void RVDisplayViewController::setBarsHidden(bool hidden) {
    navigationController()->setNavigationBarHidden(hidden);
    navigationController()->setToolbarHidden(hidden);
}

void RVDisplayViewController::updateNavigationbar() {
    const auto title =
        std::make_shared<ui::Label>(QRectF(), base::format("%d/%d", pager_->index() + 1, pager_->itemCount()));
    title->setFont(ui::boldFont(20));
    title->sizeToFit();
    navigationItem().setTitleView(title);
    navigationItem().setLeftItem(
        controls::makeBackButton(localized("Gallery"), this, [this] { navigationController()->pop(); }));
    if (const auto page = getCurPage()) {
        const auto share = controls::makeSquareButton(localized("Share"), this, [this] { shareAction(); });
        share->setEnabled(!page->isProcessing());
        navigationItem().setRightItem(share);
    }
}

void RVDisplayViewController::updateToolbar() {
    const auto page = getCurPage();
    if (!page)
        return;
    ui::BarItems items{ui::fixedSpace(kToolbarMargin)};
    const auto addTool = [&](const QString& picture, void (RVDisplayViewController::*action)(), bool enabled = true) {
        if (items.size() > 1)
            items.push_back(ui::kFlexibleSpace);
        const auto button = ui::makeBarButton(rvImageNamed(picture), this, std::bind_front(action, this));
        button->setFrameSize(kToolSize);
        button->setEnabled(enabled);
        items.push_back(button);
    };

    const viewer::Playable* playable = page->playable();
    const bool ready = playable || !page->isProcessing();
    addTool("cameraBarBtn.png", &RVDisplayViewController::cameraAction);
    if (playable) {
        addTool(playable->playing() ? "PauseBarBtn.png" : "PlayBarBtn.png", &RVDisplayViewController::playAction);
    } else {
        addTool("editBarBtn.png", &RVDisplayViewController::presentEditVC, ready);
        addTool("singleStitchBarBtn.png", &RVDisplayViewController::stitchAction, ready);
    }
    addTool("deleteLogo.png", &RVDisplayViewController::deleteAction, ready);
    deleteBarButton_ = items.back();
    items.push_back(ui::fixedSpace(kToolbarMargin));
    navigationItem().setToolbarItems(std::move(items));

    av::AudioSession& session = av::AudioSession::instance();
    session.category = playable ? av::AudioSession::Category::Playback : av::AudioSession::Category::Ambient;
    session.mixesWithOthers = true;
    takeVolumeKeys(!playable);
}

void RVDisplayViewController::takeVolumeKeys(bool takes) {
    if (!takes) {
        stealerTimer_.stop();
        buttonStealer_ = nullptr;
        return;
    }
    stealerTimer_.start(kVolumeKeysDelay, [this] {
        if (!view()->window())
            return;
        if (!buttonStealer_)
            buttonStealer_ = std::make_shared<KQVolumeButtons>();
        buttonStealer_->setDelegate(this);
        buttonStealer_->fire();
    });
}

void RVDisplayViewController::updateVideoProgress() {
    const auto page = getCurPage();
    RVVideoDisplayView* const video = page ? page->videoView() : nullptr;
    const ui::NavigationController* navigation = navigationController();
    videoSlider_->setSliderDelegate(video);
    videoSlider_->setHidden(!video || video->duration() == 0 || !navigation || navigation->isToolbarHidden());
    if (video) {
        videoSlider_->setDuration(video->duration());
        videoSlider_->setValue(video->currentTime());
    }
}

void RVDisplayViewController::pageWasTapped(RVDisplayScrollView&) {
    if (!view()->window())
        return;
    if (infoPage_)
        infoPage_->setHidden(true);
    setBarsHidden(!navigationController()->isToolbarHidden());
    updateVideoProgress();
}

void RVDisplayViewController::pagePlayStatusDidChange(RVDisplayScrollView& page) {
    if (&page == getCurPage().get())
        updateToolbar();
}

void RVDisplayViewController::pageProgressDidChange(RVDisplayScrollView& page) {
    if (&page == getCurPage().get())
        updateVideoProgress();
}

void RVDisplayViewController::showInfoPage() {
    const auto page = getCurPage();
    if (infoPage_ && !infoPage_->isHidden()) {
        infoPage_->setHidden(true);
    } else if (page) {
        page->stop();
        if (!infoPage_)
            infoPage_ = view()->add<RVAssetInfoPage>(infoPageFrame(view()->size()));
        infoPage_->setHidden(false);
        infoPage_->setAssetInfo(page->apvInfo());
    }
}

void RVDisplayViewController::cameraAction() {
    lastAS_.notify(&ui::Dialog::dismiss, true);
    // The keys may be what called, so they are let go of only when the viewer disappears.
    if (buttonStealer_)
        buttonStealer_->disable();
    pager_->stopPages();
    frame::switchToScene(RVSceneTag::Capture, SceneDirection::FromBottom);
}

void RVDisplayViewController::playAction() {
    if (const auto page = getCurPage(); page && page->playable())
        page->playable()->playORpause();
}

void RVDisplayViewController::shareAction() {
    const auto page = getCurPage();
    if (!page)
        return;
    page->stop();
    const int itemID = page->itemID();
    settings().galleryConfiguration.isSingle = true;
    settings().shareConfiguration.setShareItemArray({{.index = pager_->index(), .DBIndex = itemID, .bSelected = true}});
    const auto openComposer = [] {
        frame::switchViewController(RVSceneTag::GallerySingle, RVSceneTag::Share, SceneDirection::FromRight);
    };
    share_ = std::make_shared<share::ShareDispatch>(
        *this, share::ShareDispatch::Hooks{.origin = share::ShareDispatch::Origin::Viewer,
                                           .openComposer = openComposer,
                                           .copyToAlbum = [this, itemID] { saveToCameraRool(itemID); }});
    share_->showChooser();
}

void RVDisplayViewController::saveToCameraRool(int itemID) {
    controls::AlbumExport::instance().copyItem(galleryController_->apvInfoWithIndex(itemID));
}

void RVDisplayViewController::presentEditVC() {
    const auto photo = currentPhoto();
    if (!photo || RVEditImageSelectFilter::selectFile(photo->filePath()) != PickVerdict::Accepted)
        return;
    frame::switchViewController(RVSceneTag::GallerySingle, RVSceneTag::EditView, SceneDirection::FromRight,
                                {.editTarget = {.record = photo, .fromTag = RVSceneTag::GallerySingle}});
}

void RVDisplayViewController::stitchAction() {
    const auto photo = currentPhoto();
    if (!photo)
        return;
    RVStitchConfiguration& stitch = settings().stitchConfiguration;
    if (RVStitchImageSelectFilter::selectFile(photo->filePath()) == PickVerdict::Accepted) {
        stitch.resetStitchConfig();
        stitch.addSrcImage(collage::sourceOf(*photo));
    }
    stitch.lastSelectedIsCR = false;
    stitch.fromTag = RVSceneTag::GallerySingle;
    stitch.srcSingleImageIndex = pager_->index();
    frame::switchToScene(RVSceneTag::Gallery, SceneDirection::FromRight,
                         {.galleryState = RVGalleryState::CollageFromViewer});
}

void RVDisplayViewController::deleteAction() {
    const auto page = getCurPage();
    if (!page)
        return;
    page->stop();
    const auto sheet = std::make_shared<ui::ActionSheet>(QString(), localized("Cancel"), deleteTitleFor(page->type()));
    lastAS_ = sheet;
    sheet->show(this, [this, itemID = page->itemID()](int button) {
        if (button == 0)
            deleteItem(itemID);
    });
}

void RVDisplayViewController::deleteItem(int itemID) {
    const auto page = pager_->pageOf(itemID);
    if (!RVAPVInfo::deleteItems({itemID})) {
        ui::showAlert(localized("Warning"), localized("The file could not be deleted. The disk may be full."),
                      localized("OK"));
        updateToolbar();
        updateNavigationbar();
        return;
    }
    pager_->removeItem(itemID);
    galleryController_->setItemCount(pager_->itemCount());
    view()->setUserInteractionEnabled(false);
    videoSlider_->setHidden(true);
    indexDidChange();
    if (pager_->itemCount() == 0) {
        navigationController()->pop();
        return;
    }
    if (const auto bin = deleteBarButton_.lock(); page && bin)
        viewer::flyToBin(*page, view()->size(), bin->mapTo(view().get(), bin->bounds().center()));
    base::performAfter(this, kAfterDeleteDelay, [this] { doAdditionAfterDelete(); });
}

void RVDisplayViewController::doAdditionAfterDelete() {
    pager_->rebuild();
    updateNavigationbar();
    updateToolbar();
    loadRealImgSoon();
    view()->setUserInteractionEnabled(true);
}
