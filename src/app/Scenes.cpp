#include "app/Scenes.h"

#include "controls/RVRotatableNaviationController.h"
#include "frame/RVConfiguration.h"
#include "screens/camera/RVCaptureViewController.h"
#include "screens/collage/RVStitchViewController.h"
#include "screens/editor/RVEditViewController.h"
#include "screens/gallery/RVGalleryViewController.h"
#include "screens/home/RVHomeViewController.h"
#include "screens/settings/RVAboutViewController.h"
#include "screens/settings/RVSettingViewController.h"
#include "screens/share/composer/RVMSNSViewController.h"

namespace app {
namespace {

std::shared_ptr<ui::ViewController> makeComposer(RVSceneTag from, const SceneInfo&) {
    RVConfiguration::instance().shareConfiguration.fromTag = from;
    return std::make_shared<RVRotatableNaviationController>(std::make_shared<RVMSNSViewController>([] {
        auto picker = std::make_shared<RVGalleryViewController>();
        picker->setCurState(RVGalleryState::PickForShare);
        return picker;
    }));
}

}  // namespace

frame::SceneSwitcher::Factories scenes() {
    frame::SceneSwitcher::Factories table;
    table[RVSceneTag::Home] = [](RVSceneTag from, const SceneInfo&) {
        return std::make_shared<RVHomeViewController>(from);
    };
    table[RVSceneTag::Capture] = [](RVSceneTag, const SceneInfo&) {
        return std::make_shared<RVCaptureViewController>();
    };
    table[RVSceneTag::EditView] = [](RVSceneTag, const SceneInfo& info) {
        return std::make_shared<RVRotatableNaviationController>(
            std::make_shared<RVEditViewController>(info.editTarget));
    };
    table[RVSceneTag::About] = [](RVSceneTag, const SceneInfo&) { return std::make_shared<RVAboutViewController>(); };
    table[RVSceneTag::Setting] = [](RVSceneTag, const SceneInfo&) {
        return std::make_shared<RVRotatableNaviationController>(std::make_shared<RVSettingViewController>());
    };
    table[RVSceneTag::Stitch] = [](RVSceneTag, const SceneInfo&) {
        return std::make_shared<RVRotatableNaviationController>(std::make_shared<RVStitchViewController>());
    };
    table[RVSceneTag::Gallery] = [](RVSceneTag from, const SceneInfo& info) {
        return gallery::makeScreen(from, frame::galleryStateFor(from, info));
    };
    table[RVSceneTag::GallerySingle] = [](RVSceneTag from, const SceneInfo&) {
        return gallery::makeScreenOnItem(from);
    };
    table[RVSceneTag::Share] = makeComposer;
    table[RVSceneTag::ShareSecondEntry] = makeComposer;
    return table;
}

}  // namespace app
