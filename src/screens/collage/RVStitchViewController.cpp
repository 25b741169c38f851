#include "screens/collage/RVStitchViewController.h"

#include "common/ImageTools.h"
#include "controls/BarButtons.h"
#include "controls/RVActivityIndicator.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/device/Usage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/NavigationController.h"
#include "screens/collage/RVStitchEditView.h"
#include "screens/collage/free/RVFreePuzzleView.h"
#include "screens/collage/joined/RVFreeStitchView.h"
#include "screens/collage/template/RVTemplateCollageView.h"
#include "screens/share/ShareDispatch.h"

namespace {

using collage::AlbumCopy;
using Progress = RVPuzzleImage::Progress;
using Tool = collage::CollageBars::Tool;

constexpr QRectF kScreenFrame{0, 0, 768, 1024 - ui::kBarHeight};
constexpr QRectF kCollageFrame{96, 26, 576, 768};
constexpr QRectF kStripFrame{96, 0, 576, 892};

constexpr double kSampleInterval = 0.05;
constexpr double kLoadingInterval = 0.1;
constexpr double kIndicatorLinger = 0.3;
constexpr double kNothingToSaveTime = 0.5;
constexpr double kPanelSlideTime = 0.3;
const QString kHideIndicator = QStringLiteral("hideIndicator");

std::shared_ptr<RVCollageView> makeCollageView(RVStitchConfiguration& record) {
    switch (record.stitchMode) {
    case RVStitchConfiguration::Mode::Free: return std::make_shared<RVFreePuzzleView>(kCollageFrame, record);
    case RVStitchConfiguration::Mode::Joined: return std::make_shared<RVFreeStitchView>(kStripFrame, record);
    case RVStitchConfiguration::Mode::Template: break;
    }
    return std::make_shared<RVTemplateCollageView>(kCollageFrame, record);
}

RVCollageView::Images picturesOf(const RVStitchConfiguration& record, image::Image RVPuzzleImage::*which) {
    RVCollageView::Images pictures;
    for (const auto& source : record.stitchItemArray())
        pictures.push_back((*source).*which);
    return pictures;
}

const char* backTitle(RVSceneTag origin) {
    switch (origin) {
    case RVSceneTag::Gallery:
    case RVSceneTag::GallerySingle: return "Gallery";
    case RVSceneTag::Capture: return "Capture";
    default: return "Home";
    }
}

void tell(const QString& message, base::Owner owner = {}, ui::Dialog::Handler handler = {}) {
    ui::showAlert(localized("Attention"), localized(message), localized("OK"), {}, std::move(owner),
                  std::move(handler));
}

/// Whether or not the screen is still there by then.
void hideIndicatorAfter(double seconds) {
    RVActivityIndicator* indicator = &RVActivityIndicator::currentIndicator();
    base::performAfter(indicator, kHideIndicator, seconds, [indicator] { indicator->hide(); });
}

}  // namespace

RVStitchViewController::RVStitchViewController() : record_(RVConfiguration::instance().stitchConfiguration) {
    base::notifications().addObserver(this, kStitchItemShowPopEdit, [this] { setEditingLayout(false); });
    base::notifications().addObserver(this, kStitchItemIsDeleted, [this] {
        setEditingLayout(false);
        bars_->setLayoutEditEnabled(record_.stitchItemArray().size() > 1);
    });
}

void RVStitchViewController::loadView() {
    setView(std::make_shared<ui::View>(kScreenFrame));
    view()->add<ui::ImageView>(kScreenFrame, rvImageNamed("landscape.png"));
    bars_ = view()->add<collage::CollageBars>(kScreenFrame);
    bars_->modeChosen.connect(this, [this](Mode mode) { setCurMode(mode); });
    bars_->toolChosen.connect(this, [this](Tool tool) { useTool(tool); });
    bars_->arrowTapped.connect(this, [this](int steps) { updateItemAction(steps); });
    updateNavigationItem();
}

void RVStitchViewController::updateNavigationItem() {
    setTitle(localized("Collage"));
    navigationItem().setLeftItem(
        controls::makeBackButton(localized(backTitle(record_.fromTag)), this, [this] { backToGalleryAction(); }));
    navigationItem().setRightItem(controls::makeSquareButton(localized("Share"), this, [this] { shareAction(); }));
}

void RVStitchViewController::viewWillAppear(bool) {
    RVAccelerometerManager::instance().addDelegate(this, kSampleInterval);
    if (curCollageView_)
        return;
    const auto isLoaded = [](const auto& source) { return source->loadImage() == Progress::Loaded; };
    if (!std::ranges::all_of(record_.stitchItemArray(), isLoaded)) {
        setBusy(true);
        loading_.startRepeating(kLoadingInterval, [this] { pollSources(); });
    }
    setCurMode(record_.stitchMode);
}

void RVStitchViewController::viewDidAppear(bool) {
    if (loading_.isActive())
        showIndicator("Processing…");
}

void RVStitchViewController::viewWillDisappear(bool) {
    RVAccelerometerManager::instance().removeDelegate(this);
}

void RVStitchViewController::pollSources() {
    const auto& sources = record_.stitchItemArray();
    if (std::ranges::count(sources, Progress::Loading, &RVPuzzleImage::loadImage) > 0)
        return;
    loading_.stop();
    hideIndicatorAfter(kIndicatorLinger);
    const auto picked = std::ssize(sources);
    for (int index = int(picked) - 1; index >= 0; --index) {
        if (!sources[index]->image)
            record_.deleteSrcImage(index);
    }
    setBusy(false);
    setCurMode(record_.stitchMode);

    if (sources.empty())
        tell("The photos could not be opened.", this, [this](int) { leave(); });
    else if (std::ssize(sources) < picked)
        tell("Some photos could not be opened and were left out.");
}

void RVStitchViewController::setCurMode(Mode mode) {
    setEditingLayout(false);
    record_.stitchMode = mode;
    if (curCollageView_)
        curCollageView_->removeFromSuperview();
    curCollageView_ = makeCollageView(record_);
    if (loading_.isActive())
        curCollageView_->fillDefaultCellImages(picturesOf(record_, &RVPuzzleImage::thumb));
    else
        curCollageView_->fillCellImages(picturesOf(record_, &RVPuzzleImage::image));
    view()->insertSubviewBelow(curCollageView_, *bars_);
    bars_->showMode(mode);
    bars_->setLayoutEditEnabled(record_.stitchItemArray().size() > 1);
}

void RVStitchViewController::useTool(Tool tool) {
    const bool wasEditingLayout = isEditLayout_;
    putToolsAway();
    switch (tool) {
    case Tool::Add:
        device::logEvent("StitchAdd");
        record_.isAddMoreCell = true;
        frame::switchToScene(RVSceneTag::Gallery, SceneDirection::FromRight);
        break;
    case Tool::LayoutEdit:
        device::logEvent("StitchFrameChange");
        setEditingLayout(!wasEditingLayout);
        break;
    case Tool::Reset:
        device::logEvent("StitchFreeReset");
        curCollageView_->resetAction();
        break;
    case Tool::Random: randAction(); break;
    case Tool::Save: saveAction(); break;
    case Tool::Edit: showEdit(); break;
    }
}

void RVStitchViewController::updateItemAction(int steps) {
    putToolsAway();
    curCollageView_->config().isDirty = true;
    const auto step = [this, steps] { curCollageView_->stepBackground(steps); };
    // Only the template's background has to be drawn at the full size.
    if (record_.stitchMode == Mode::Template)
        runBehindIndicator(step);
    else
        step();
}

void RVStitchViewController::randAction() {
    device::logEvent("StitchRandom");
    putToolsAway();
    runBehindIndicator([this] { curCollageView_->randAction(); });
}

void RVStitchViewController::rvaccelerometerDidAccelerate(const device::Acceleration& acceleration) {
    if (shake_.takeSample(acceleration) && !editView_ && !busy_)
        randAction();
}

void RVStitchViewController::saveAction() {
    device::logEvent("StitchSave");
    if (collage::needsSaving(*curCollageView_)) {
        save(AlbumCopy::AsSettingsSay);
    } else {
        showIndicator("Saving");
        hideIndicatorAfter(kNothingToSaveTime);
    }
}

void RVStitchViewController::setEditingLayout(bool editing) {
    if (std::exchange(isEditLayout_, editing) == editing)
        return;
    curCollageView_->setEditingLayout(editing);
    bars_->showLayoutEditing(editing);
}

void RVStitchViewController::putToolsAway() {
    setEditingLayout(false);
    curCollageView_->hidePopupEdit();
}

void RVStitchViewController::showEdit() {
    device::logEvent("StitchEdit");
    editView_ = view()->add<RVStitchEditView>(kScreenFrame.translated(0, kScreenFrame.height()), record_,
                                              curCollageView_->config(), curCollageView_);
    editView_->editIsDone.connect(this, [this] { hideEdit(); });
    ui::animate(kPanelSlideTime, [this] { editView_->setFrame(kScreenFrame); });
}

void RVStitchViewController::hideEdit() {
    const auto panel = std::exchange(editView_, nullptr);
    if (!panel)
        return;
    ui::View* leaving = panel.get();
    ui::animate(
        kPanelSlideTime, [&] { panel->setOrigin(kScreenFrame.bottomLeft()); },
        base::tied(leaving, [leaving](bool) { leaving->removeFromSuperview(); }));
}

void RVStitchViewController::setBusy(bool busy) {
    busy_ = busy;
    view()->setUserInteractionEnabled(!busy);
    if (ui::NavigationController* container = navigationController())
        container->navigationBar().setUserInteractionEnabled(!busy);
}

void RVStitchViewController::showIndicator(const QString& message) {
    RVActivityIndicator& indicator = RVActivityIndicator::currentIndicator();
    base::cancelPerforms(&indicator, kHideIndicator);
    indicator.displayActivity(localized(message));
    indicator.setCenter(view()->mapTo(indicator.superview(), curCollageView_->center()));
}

void RVStitchViewController::runBehindIndicator(std::function<void()> work) {
    showIndicator({});
    base::post(this, std::move(work));
    hideIndicatorAfter(kIndicatorLinger);
}

void RVStitchViewController::save(AlbumCopy albumCopy, std::function<void(bool)> then) {
    setBusy(true);
    showIndicator(albumCopy == AlbumCopy::Always ? "Copy to Camera Roll" : "Saving");
    const auto finish = [this, then = std::move(then)](collage::SaveResult result) {
        RVActivityIndicator::currentIndicator().hide();
        setBusy(false);
        if (result == collage::SaveResult::NotSaved)
            tell("The collage could not be saved.");
        else if (result == collage::SaveResult::NotCopied)
            tell("The collage was saved, but could not be copied to the Camera Roll.");
        if (then)
            then(result != collage::SaveResult::NotSaved);
    };
    collage::save(*curCollageView_, albumCopy, base::tied(this, finish));
}

void RVStitchViewController::backToGalleryAction() {
    putToolsAway();
    if (!curCollageView_->config().isDirty) {
        leave();
        return;
    }
    enum Answer { kCancel, kSave, kNo };
    const auto act = [this](int answer) {
        if (answer == kNo)
            leave();
        else if (answer == kSave)
            save(AlbumCopy::AsSettingsSay, [this](bool saved) {
                if (saved)
                    leave();
            });
    };
    ui::showAlert(localized("Attention"), localized("Your edits are not saved. Would you like to save it?"),
                  localized("Cancel"), {localized("Save"), localized("No")}, this, act);
}

void RVStitchViewController::leave() {
    RVSceneTag target = record_.fromTag;
    SceneInfo info;
    if (target == RVSceneTag::Gallery)
        info.galleryState = RVGalleryState::NormalView;
    else if (target == RVSceneTag::GallerySingle)
        RVConfiguration::instance().galleryConfiguration.curIndex = record_.srcSingleImageIndex;
    else if (target != RVSceneTag::Capture)
        target = RVSceneTag::Home;

    setBusy(true);
    record_.resetStitchConfig();
    frame::switchToScene(target, SceneDirection::FromTop, info);
}

void RVStitchViewController::shareAction() {
    putToolsAway();
    const auto openComposer = [](bool ready) {
        if (ready)
            frame::switchToScene(RVSceneTag::Share, SceneDirection::FromTop);
    };
    share_ = std::make_shared<share::ShareDispatch>(
        *this, share::ShareDispatch::Hooks{.origin = share::ShareDispatch::Origin::Collage,
                                           .openComposer = [this, openComposer] { addCurToShareList(openComposer); },
                                           .copyToAlbum = [this] { save(AlbumCopy::Always); },
                                           .prepareItems = [this](auto ready) { addCurToShareList(ready); }});
    share_->showChooser();
}

void RVStitchViewController::addCurToShareList(std::function<void(bool)> then) {
    save(AlbumCopy::AsSettingsSay, [this, then = std::move(then)](bool saved) {
        if (saved) {
            RVConfiguration& settings = RVConfiguration::instance();
            settings.shareConfiguration.setShareItemArray(
                {{.DBIndex = *curCollageView_->config().savedItemID, .bSelected = true}});
            settings.shareConfiguration.fromTag = RVSceneTag::Stitch;
            settings.save();
        }
        then(saved);
    });
}
