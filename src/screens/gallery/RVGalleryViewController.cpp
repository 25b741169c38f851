#include "screens/gallery/RVGalleryViewController.h"

#include "collage/RVPuzzleImage.h"
#include "common/ImageTools.h"
#include "controls/AlbumExport.h"
#include "controls/RVActivityIndicator.h"
#include "controls/RVRotatableNaviationController.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "library/RVAPVInfo.h"
#include "library/RVGalleryController.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/device/Usage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Popover.h"
#include "screens/gallery/GalleryBrowser.h"
#include "screens/gallery/Picking.h"
#include "screens/gallery/RVGallerySelectedItemView.h"
#include "screens/gallery/RVThumbnailView.h"
#include "screens/share/Notices.h"
#include "screens/share/ShareDispatch.h"
#include "screens/viewer/RVDisplayViewController.h"
#include "transfer/ServedLibrary.h"

using enum RVGalleryState;
using gallery::traitsOf;

namespace {

constexpr int kTrialItemCount = 5000;
/// Lets the sheet go and the overlay come before the work begins.
constexpr double kDeleteDelay = 0.6;
constexpr int kMostDeletedWithoutOverlay = 20;
/// The grid runs this far under the collage bar.
constexpr double kBarOverlap = 2;

RVConfiguration& settings() {
    return RVConfiguration::instance();
}

void clampCurrentIndex(int itemCount) {
    int& index = settings().galleryConfiguration.curIndex;
    index = std::max(0, std::min(index, itemCount - 1));
}

}  // namespace

RVGalleryViewController::RVGalleryViewController()
    : galleryController_(std::make_shared<RVGalleryController>()), bars_(navigationItem(), this, barActions()) {
    RVGalleryConfiguration& configuration = settings().galleryConfiguration;
    configuration.tipNumber = 0;
    if (configuration.fromTag == RVSceneTag::Share)
        configuration.setFromTag(configuration.firstFromTag);
    galleryController_->registerGroupStrategy(RVDefaultGroupStrategy::kName);
    galleryController_->setCurGroupStrategyByName(RVDefaultGroupStrategy::kName);
    clampCurrentIndex(galleryController_->itemCount());
    RVGalleryController::importTestFile(kTrialItemCount);

    base::notifications().addObserver(this, ui::kDidReceiveMemoryWarning, [this] {
        if (selectedItemsBar_ && traitsOf(curState_).showsSelectedBar)
            selectedItemsBar_->cleanCachePool();
    });
    // An upload that has arrived whole while the Wi-Fi page was on show may be taken in after the page has closed. A
    // selection would lose its places, so it waits for the selection's end. The gallery under another screen, and
    // under the page, read the library afresh when they come back.
    base::notifications().addObserver(this, transfer::kServedLibraryDidAddUpload, [this] {
        missesUpload_ = true;
        const ui::NavigationController* navigation = navigationController();
        if (isViewLoaded() && !wifiPopover_ && curState_ == NormalView && navigation &&
            navigation->topViewController() == this)
            reloadItems();
    });
}

gallery::GalleryBars::Actions RVGalleryViewController::barActions() {
    return {.back = [this] { leftAction(); },
            .selectAll = [this] { selectAll(); },
            .startSelect = [this] { startSelectAction(); },
            .cancelSelect = [this] { cancelSelectAction(); },
            .wifi = [this] { WifiCopyAction(); },
            .finishPick = [this] { doShareAction(); },
            .share = [this] { shareItemSelected(); },
            .collage = [this] { gallery::startCollage(*indexArray_); },
            .remove = [this] { deleteItemSelected(); }};
}

void RVGalleryViewController::setCurState(RVGalleryState state) {
    settings().galleryConfiguration.curState = state;
    if (std::exchange(curState_, state) == state)
        return;
    if (state == CollageNew)
        settings().stitchConfiguration.resetStitchConfig();
    if (traitsOf(state).picksPhotos)
        settings().galleryConfiguration.curIndex = galleryController_->itemCount() - 1;
}

void RVGalleryViewController::loadView() {
    ViewController::loadView();
    const QRectF bounds = view()->bounds();
    browser_ = view()->add<gallery::GalleryBrowser>(bounds, galleryController_, this, indexArray_);
    browser_->setAutoresizing(ui::kFlexibleSize);
    selectedItemsBar_ = view()->add<RVGallerySelectedItemView>(
        bounds.adjusted(0, bounds.height() - RVGallerySelectedItemView::kHeight, 0, 0));
    selectedItemsBar_->setAutoresizing(ui::kFlexibleWidth | ui::kFlexibleTopMargin);
    browser_->sourceChanged.connect(this, [this](RVGallerySource source) { selectedItemsBar_->setLastSource(source); });
}

void RVGalleryViewController::viewWillAppear(bool) {
    if (ui::NavigationController* navigation = navigationController()) {
        navigation->navigationBar().setTranslucent(false);
        navigation->navigationBar().setBackgroundImage(rvImageNamed("navigationBar.png"));
        navigation->toolbar().setTranslucent(false);
        navigation->toolbar().setBackgroundImage(rvImageNamed("toolBar.png"));
    }
    settings().galleryConfiguration.isSingle = false;
    const int countBefore = galleryController_->itemCount();
    loadItems();
    const bool first = !std::exchange(hasAppeared_, true);
    if (first && curState_ == PickForShare)
        *indexArray_ =
            gallery::locatedIn(*galleryController_->itemArray(), settings().shareConfiguration.shareItemArray);
    updateViews(first || countBefore != galleryController_->itemCount());
    if (first)
        restorePick();
}

void RVGalleryViewController::loadItems() {
    missesUpload_ = false;
    if (traitsOf(curState_).picksPhotos)
        galleryController_->reloadPhotoData();
    else
        galleryController_->reloadData();
}

void RVGalleryViewController::reloadItems() {
    loadItems();
    clampCurrentIndex(galleryController_->itemCount());
    updateViews();
}

// A pick goes on from where the editor's or the collage's last one left off.
void RVGalleryViewController::restorePick() {
    const bool extendsCollage =
        curState_ == CollageAdd || curState_ == CollageReplace || curState_ == CollageFromViewer;
    if (extendsCollage) {
        for (const auto& source : settings().stitchConfiguration.stitchItemArray())
            selectedItemsBar_->addPuzzleItem(source);
    }
    if (extendsCollage ? settings().stitchConfiguration.lastSelectedIsCR
                       : curState_ == PickForEdit && settings().editConfiguration.srcImageIsFromCR)
        browser_->showCameraRoll();
}

void RVGalleryViewController::updateViews(bool afresh) {
    const gallery::StateTraits traits = traitsOf(curState_);
    // The bars come first, since they decide how much room is left.
    updateBars();
    selectedItemsBar_->setHidden(!traits.showsSelectedBar);
    const double taken = traits.showsSelectedBar ? RVGallerySelectedItemView::kHeight - kBarOverlap : 0;
    browser_->setFrame(view()->bounds().adjusted(0, 0, 0, -taken));
    browser_->update(traits, afresh);
}

void RVGalleryViewController::updateBars() {
    const bool hasItems = galleryController_->itemCount() > 0;
    bars_.update({.state = curState_,
                  .hasItems = hasItems,
                  .hasSelection = !indexArray_->empty(),
                  .selectedPhotoCount = gallery::photoCountOf(*indexArray_),
                  .screenSize = ui::screenSize(interfaceOrientation())});
    if (wifiPopover_)
        bars_.disable();
    if (ui::NavigationController* navigation = navigationController();
        navigation && navigation->topViewController() == this)
        navigation->setToolbarHidden(curState_ != MultiSelect || !hasItems);
}

void RVGalleryViewController::didSelect(int index) {
    if (!traitsOf(curState_).picksPhotos)
        openViewer(index, true);
    else if (curState_ != PickForEdit)
        pickForCollage(index);
    else if (browser_->selectSource() == RVGallerySource::Gallery)
        gallery::editItem(*galleryController_, index);
    else
        gallery::editItem(*browser_->crController(), index);
}

void RVGalleryViewController::pickForCollage(int index) {
    const bool replaces = curState_ == CollageReplace;
    if (!replaces && selectedItemsBar_->selectedItemCount() >= RVStitchConfiguration::kMaxSources)
        return;
    const bool own = browser_->selectSource() == RVGallerySource::Gallery;
    const auto source = own ? gallery::collageSourceAt(*galleryController_, index)
                            : gallery::collageSourceAt(*browser_->crController(), index);
    if (!source)
        return;
    if (!replaces) {
        selectedItemsBar_->addPuzzleItem(source);
        return;
    }
    if (own)
        source->item_id = galleryController_->itemInternalIDWithIndex(index);
    selectedItemsBar_->replaceWithItem(source);
}

void RVGalleryViewController::directToDisplayVC() {
    setCurState(NormalView);
    if (galleryController_->itemCount() > 0)
        openViewer(settings().galleryConfiguration.curIndex, false);
}

void RVGalleryViewController::openViewer(int index, bool animated) {
    if (ui::NavigationController* navigation = navigationController(); navigation->topViewController() == this)
        navigation->push(std::make_shared<RVDisplayViewController>(galleryController_, index), animated);
}

void RVGalleryViewController::leftAction() {
    RVGalleryConfiguration& configuration = settings().galleryConfiguration;
    switch (curState_) {
    case PickForEdit:
        settings().editConfiguration.srcImageIsFromCR = false;
        frame::switchViewController(RVSceneTag::EditView, RVSceneTag::Home, SceneDirection::FromTop);
        break;
    case CollageNew: frame::switchViewController(RVSceneTag::Stitch, RVSceneTag::Home, SceneDirection::FromTop); break;
    case CollageFromViewer:
        configuration.curIndex = settings().stitchConfiguration.srcSingleImageIndex;
        frame::switchToScene(RVSceneTag::GallerySingle, SceneDirection::FromRight);
        break;
    default: frame::switchViewController(RVSceneTag::Gallery, configuration.fromTag, SceneDirection::FromTop);
    }
}

void RVGalleryViewController::startSelectAction() {
    setCurState(MultiSelect);
    updateViews();
}

void RVGalleryViewController::cancelSelectAction() {
    switch (curState_) {
    case MultiSelect:
        setCurState(NormalView);
        indexArray_->clear();
        if (missesUpload_)
            reloadItems();
        else
            updateViews();
        break;
    case PickForShare: navigationController()->dismiss(); break;
    case CollageAdd:
    case CollageReplace:
        frame::switchViewController(RVSceneTag::Home, RVSceneTag::Stitch, SceneDirection::FromBottom);
        break;
    default: break;
    }
}

void RVGalleryViewController::selectAll() {
    device::logEvent("GallerySelectAll");
    *indexArray_ = gallery::selectionOfAll(*galleryController_->itemArray());
    updateViews();
}

void RVGalleryViewController::doShareAction() {
    if (gallery::mixesPhotosAndVideos(*indexArray_)) {
        share::showNotice("Tip", localized("Sharing the photo and video together is not supported"));
        return;
    }
    settings().shareConfiguration.setShareItemArray(*indexArray_);
    navigationController()->dismiss();
}

void RVGalleryViewController::shareItemSelected() {
    const auto openComposer = [] {
        frame::switchViewController(RVSceneTag::Gallery, RVSceneTag::Share, SceneDirection::FromLeft);
    };
    settings().shareConfiguration.setShareItemArray(*indexArray_);
    share_ = std::make_shared<share::ShareDispatch>(
        *this, share::ShareDispatch::Hooks{.origin = share::ShareDispatch::Origin::Gallery,
                                           .openComposer = openComposer,
                                           .copyToAlbum = [this] { doCopyAction(); }});
    share_->showChooser();
}

void RVGalleryViewController::doCopyAction() {
    controls::AlbumExport::Records records;
    for (const library::SelectionEntry& entry : *indexArray_)
        records.push_back(galleryController_->apvInfoWithIndex(entry.DBIndex));
    controls::AlbumExport::instance().copySelection(records, this, [this] {
        reloadItems();
        cancelSelectAction();
    });
}

void RVGalleryViewController::deleteItemSelected() {
    const auto sheet =
        std::make_shared<ui::ActionSheet>(QString(), localized("Cancel"), localized("Delete selected files"));
    sheet->show(this, [this](int button) {
        if (button == 0)
            doDeleteAction();
    });
}

void RVGalleryViewController::doDeleteAction() {
    if (std::ssize(*indexArray_) == galleryController_->itemCount())
        device::logEvent("GalleryAllDelete");
    if (std::ssize(*indexArray_) > kMostDeletedWithoutOverlay)
        RVActivityIndicator::currentIndicator().displayActivity();
    // What the user has confirmed is deleted, whatever becomes of the selection or the screen meanwhile.
    base::performAfter(this, kDeleteDelay,
                       [self = retained(this), confirmed = *indexArray_] { self->deleteData(confirmed); });
}

void RVGalleryViewController::deleteData(const library::Selection& selection) {
    std::vector<int> itemIDs;
    std::ranges::transform(selection, std::back_inserter(itemIDs), &library::SelectionEntry::DBIndex);
    const bool deleted = RVAPVInfo::deleteItems(itemIDs);
    RVActivityIndicator::currentIndicator().hideAfterDelay();
    if (!deleted)
        ui::showAlert(localized("Warning"), localized("The selected files could not be deleted. The disk may be full."),
                      localized("OK"));
    reloadItems();
    cancelSelectAction();
}

void RVGalleryViewController::WifiCopyAction() {
    device::logEvent("GalleryWifi");
    const auto page = std::make_shared<RVWifiCopyVC>();
    page->setDelegate(this);
    wifiPopover_ = std::make_shared<ui::Popover>(page);
    wifiPopover_->dismissed.connect(this, [this] { closeWifiPopover(); });
    wifiPopover_->present(bars_.wifiButton().bounds(), bars_.wifiButton());
    bars_.disable();
}

// A browser may have added and deleted items.
void RVGalleryViewController::closeWifiPopover() {
    if (const auto popover = std::exchange(wifiPopover_, nullptr)) {
        popover->dismiss();
        reloadItems();
    }
}

namespace gallery {

std::shared_ptr<ui::ViewController> makeScreen(RVSceneTag from, RVGalleryState state) {
    const auto screen = std::make_shared<RVGalleryViewController>();
    settings().galleryConfiguration.setFromTag(from);
    screen->setCurState(state);
    return std::make_shared<RVRotatableNaviationController>(screen, traitsOf(state).rotates ? ui::kAllOrientations
                                                                                            : ui::kPortraitOnly);
}

std::shared_ptr<ui::ViewController> makeScreenOnItem(RVSceneTag from) {
    auto container = makeScreen(from, NormalView);
    static_cast<RVGalleryViewController&>(container->activeController()).directToDisplayVC();
    return container;
}

}  // namespace gallery
