#include "screens/editor/RVEditViewController.h"

#include "common/ImageTools.h"
#include "controls/BarButtons.h"
#include "controls/RVActivityIndicator.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Localization.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/ui/Alert.h"
#include "platform/ui/NavigationController.h"
#include "screens/editor/Layout.h"
#include "screens/editor/MainToolBar.h"
#include "screens/editor/PictureView.h"
#include "screens/share/ShareDispatch.h"

using namespace editor;

namespace {

/// Long enough for the progress overlay to get on the screen.
constexpr double kOverlayDelay = 0.1;
constexpr QRectF kIconButton{0, 0, 40, 40};
constexpr QRectF kTitle{0, 0, 120, ui::kBarHeight};
constexpr double kTitleSize = 20;

std::shared_ptr<ui::Button> makeIconButton(const QString& picture, base::Owner owner, std::function<void()> action) {
    auto button = std::make_shared<ui::Button>(kIconButton);
    button->setBackgroundImage(rvImageNamed(picture));
    button->onTap(std::move(owner), std::move(action));
    return button;
}

/// `chosen` gets the position among `choices`, and is not called for Cancel.
void ask(const QStringList& choices, base::Owner owner, std::function<void(int)> chosen) {
    const auto sheet = std::make_shared<ui::ActionSheet>(QString(), localized("Cancel"), QString(), choices);
    sheet->show(std::move(owner), [cancel = sheet->cancelButtonIndex(), chosen = std::move(chosen)](int button) {
        if (button != cancel)
            chosen(button);
    });
}

void reportFailure(const QString& message) {
    ui::showAlert(localized("Attention"), localized(message), localized("OK"));
}

/// The document alone holds the photo, so that a save can free it.
EditTarget withoutPhoto(EditTarget target) {
    target.originalImage = {};
    return target;
}

}  // namespace

RVEditViewController::RVEditViewController(const EditTarget& editTargetInfo)
    : editTargetInfo_(withoutPhoto(editTargetInfo)), document_(editTargetInfo) {}

void RVEditViewController::loadView() {
    if (ui::NavigationController* container = navigationController()) {
        container->navigationBar().setTranslucent(true);
        container->navigationBar().setBackgroundImage(rvImageNamed("navigationBar.png"));
    }
    const auto title = std::make_shared<ui::Label>(kTitle, localized("Edit"));
    title->setFont(ui::boldFont(kTitleSize));
    title->setAlignment(Qt::AlignHCenter);
    navigationItem().setTitleView(title);

    const auto root = std::make_shared<ui::View>(kScreen);
    root->setContents(rvImageNamed("MainBG.png"));
    root->setUserInteractionEnabled(false);
    showImageView_ = root->add<PictureView>(kImageBox);
    toolBarAccessaryView_ = root->add<RVToolBarAccessaryView>(this, showImageView_);
    toolBar_ = root->add<MainToolBar>();
    toolBar_->pressed.connect(this, [this](Tool tool) { changeSeletedToolBarBtn(tool); });
    setView(root);
    showTool(Tool::Enhance);
    updateNaviagetionItem();
}

void RVEditViewController::viewDidAppear(bool) {
    if (!std::exchange(hasAppeared_, true))
        loadPhoto();
}

bool RVEditViewController::process(std::function<void()> work, const QString& message) {
    if (pendingWork_.isActive())
        return false;
    RVActivityIndicator::currentIndicator().displayActivity(localized(message));
    pendingWork_.start(kOverlayDelay, [this, work = std::move(work)] {
        work();
        updateInput();
        RVActivityIndicator::currentIndicator().hide();
    });
    updateInput();
    return true;
}

void RVEditViewController::updateInput() {
    view()->setUserInteractionEnabled(pipeline().isLoaded() && !pendingWork_.isActive() &&
                                      !showImageView_->isTurning());
}

void RVEditViewController::loadPhoto() {
    process([this] {
        if (!openAfresh())
            reportFailure("This photo can't be opened.");
    });
}

bool RVEditViewController::openAfresh() {
    const bool opened = document_.load();
    startAfresh();
    showImageView_->growIn();
    return opened;
}

void RVEditViewController::startAfresh() {
    bOperate_ = false;
    toolBarAccessaryView_->resetToolBar();
    showTool(Tool::Enhance);
    updateNaviagetionItem();
}

void RVEditViewController::didEdit(bool changesPhoto) {
    if (!cropTool_.overlay())
        showPreview();
    if (changesPhoto && !std::exchange(bOperate_, true))
        updateNaviagetionItem();
}

void RVEditViewController::showPreview() {
    showImageView_->show(pipeline().preview(), pipeline().cropedImage(), pipeline().preview().size());
}

void RVEditViewController::doEnhance(EnhanceMode mode) {
    pipeline().setEnhanceMode(mode);
    didEdit(mode != EnhanceMode::None);
}

void RVEditViewController::changeEffect(int effectID) {
    process([this, effectID] {
        pipeline().setEffect(effectID);
        didEdit(effectID != 0);
    });
}

void RVEditViewController::changeFaceBeautifyEffect(int effectID) {
    pipeline().setBeauty(effectID);
    didEdit(effectID != 0);
}

void RVEditViewController::changeAdjust(const Adjustments& values) {
    if (values == pipeline().edits().adjustments)
        return;
    pipeline().setAdjustments(values);
    didEdit(true);
}

void RVEditViewController::showCropView(RVCropViewType type) {
    cropTool_.choose(type);
    categoryBarDidOpenOrClose();
    didEdit(type != RVCropViewType::Original);
}

void RVEditViewController::rotateFlipAction(Turn action) {
    const bool accepted = process([this, action] {
        const QSizeF before = showImageView_->size();
        pipeline().turn(action);
        didEdit(action != Turn::UndoAll);
        if (action == Turn::UndoAll)
            return;
        const auto cameToRest = [this] {
            toolBarAccessaryView_->categoryAnimation();
            updateInput();
        };
        showImageView_->animateTurn(action, before, base::tied(this, cameToRest));
    });
    if (!accepted)
        toolBarAccessaryView_->categoryAnimation();
}

void RVEditViewController::categoryBarDidOpenOrClose() {
    if (ui::View* overlay = cropTool_.overlay())
        view()->bringSubviewToFront(toolBarAccessaryView_->isCategoryBarOpen() ? *toolBarAccessaryView_ : *overlay);
}

bool RVEditViewController::isGeneral(GeneralCategory category) const {
    return tool_ == Tool::General && toolBarAccessaryView_->curGeneralCategory() == category;
}

void RVEditViewController::changeSeletedToolBarBtn(Tool tool) {
    if (!cropTool_.pendingCrop())
        return showTool(tool);
    process([this, tool] {
        applyPendingCrop();
        showTool(tool);
    });
}

void RVEditViewController::showTool(Tool tool) {
    tool_ = tool;
    cropTool_.close();
    toolBar_->setCurrentTool(tool);
    toolBarAccessaryView_->setCurrentSelectedIndex(tool);
    showImageView_->setUserInteractionEnabled(!isGeneral(GeneralCategory::Crop) && !isGeneral(GeneralCategory::Rotate));
    if (!isGeneral(GeneralCategory::Crop))
        return showPreview();

    const Edits& edits = pipeline().edits();
    showImageView_->show(pipeline().uncroppedPreview(), {}, pipeline().photoSize());
    cropTool_.open(
        *view(), {kDisplayArea, showImageView_->frame(), pipeline().photoSize(), edits.isTurned(), edits.cropRectArea},
        toolBarAccessaryView_->currentCropType());
    categoryBarDidOpenOrClose();
}

void RVEditViewController::applyPendingCrop() {
    if (const auto area = cropTool_.pendingCrop())
        pipeline().setCrop(*area);
}

void RVEditViewController::updateNaviagetionItem() {
    ui::NavigationItem& item = navigationItem();
    if (bOperate_) {
        item.setLeftItem(makeIconButton("editCancel.png", this, [this] { cancleToCameroll(); }));
        item.setRightItem(makeIconButton("editDone.png", this, [this] { saveAction(); }));
        return;
    }
    item.setLeftItem(controls::makeBackButton(localized("Back"), this, [this] {
        if (!pendingWork_.isActive())
            frame::backToPreScene();
    }));
    const auto share = controls::makeSquareButton(localized("Share"), this, [this] { shareAction(); });
    share->setEnabled(pipeline().isLoaded());
    item.setRightItem(share);
}

void RVEditViewController::cancleToCameroll() {
    ask({localized("Discard changes")}, this, [this](int) { restoreImage(); });
}

void RVEditViewController::restoreImage() {
    if (pipeline().edits() == Edits())
        startAfresh();
    else
        loadPhoto();
}

void RVEditViewController::saveAction() {
    using enum Document::SaveMode;
    if (document_.isFromCameraRoll())
        return ask({localized("Save")}, this, [this](int) { save(AsNew); });
    ask({localized("Overwrite Original"), localized("Save as New")}, this,
        [this](int choice) { save(choice == 0 ? Overwrite : AsNew); });
}

void RVEditViewController::save(Document::SaveMode mode) {
    const bool goesBack = editTargetInfo_.fromTag == RVSceneTag::Gallery && !document_.isFromCameraRoll();
    const auto work = [this, mode, goesBack] {
        applyPendingCrop();
        switch (document_.save(mode, toolBarAccessaryView_->currentCropType())) {
        case Document::SaveResult::Saved: break;
        case Document::SaveResult::EditsKept:
            showTool(tool_);
            return reportFailure("The photo could not be saved. Your changes are still here.");
        case Document::SaveResult::EditsLost:
            // Nothing is left to save, so the screen starts afresh from the photo as it can be read now, as discarding
            // would.
            openAfresh();
            return reportFailure("The photo could not be saved, and your changes could not be kept.");
        }
        startAfresh();
        showImageView_->growIn();
        if (goesBack)
            frame::switchToScene(RVSceneTag::Gallery, SceneDirection::FromRight, {.editTarget = editTargetInfo_});
    };
    process(work, "Saving");
}

void RVEditViewController::shareAction() {
    process([this] {
        const std::shared_ptr<RVAPVInfo> item = document_.itemForSharing();
        if (!item)
            return reportFailure("The photo could not be prepared for sharing.");
        RVConfiguration::instance().shareConfiguration.setShareItemArray(
            {{.DBIndex = item->itemID(), .bSelected = true}});
        const auto openComposer = [] {
            frame::switchViewController(RVSceneTag::EditView, RVSceneTag::Share, SceneDirection::FromRight);
        };
        share_ = std::make_shared<share::ShareDispatch>(
            *this, share::ShareDispatch::Hooks{.origin = share::ShareDispatch::Origin::Editor,
                                               .openComposer = openComposer,
                                               .copyToAlbum = [this, item] { copyToCameraRoll(item->filePath()); },
                                               .didCancel = [this] { document_.cancelSharing(); }});
        share_->showChooser();
    });
}

void RVEditViewController::copyToCameraRoll(const QString& path) {
    const auto copy = [path] {
        const std::optional<QByteArray> photo = base::readFile(path);
        if (!photo || device::savePhotoData(*photo) != device::PhotoLibraryError::None)
            reportFailure("The photo could not be copied to the camera roll.");
    };
    process(copy, "Copy to Camera Roll");
}
