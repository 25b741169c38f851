#include "screens/home/RVHomeViewController.h"

#include "frame/RVConfiguration.h"
#include "frame/RVVersionChecker.h"
#include "frame/SceneSwitching.h"
#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/ui/NavigationController.h"
#include "screens/home/RVLongTimeUpdateView.h"
#include "screens/home/RVSingleView.h"
#include "screens/home/RatingPrompt.h"
#include "screens/settings/RVSettingViewController.h"

#include <QRandomGenerator>

namespace {

struct Item {
    const char* name;
    const char* icon;
    RVSceneTag scene;
    SceneDirection direction;
    /// The editor and the collage start by picking in the gallery.
    std::optional<RVGalleryState> picking;
};

enum { kGallery, kCapture, kCollage, kEdit };
constexpr std::array<Item, home::Wheel::kItemCount> kItems{{
    {"Gallery", "homeGallery.png", RVSceneTag::Gallery, SceneDirection::FromRight},
    {"Capture", "homeCapture.png", RVSceneTag::Capture, SceneDirection::FromBottom},
    {"Collage", "homeStitch.png", RVSceneTag::Gallery, SceneDirection::FromBottom, RVGalleryState::CollageNew},
    {"Edit", "homeEdit.png", RVSceneTag::Gallery, SceneDirection::FromBottom, RVGalleryState::PickForEdit},
}};

struct Layout {
    const char* background;
    home::WheelShape wheel;
    QPointF product;
    QPointF settingsButton;
};

constexpr Layout kPortrait{"homeVBg.png", {{384, 450}, 290, 120, 0.44, 0.8}, {384, 840}, {40, 984}};
constexpr Layout kLandscape{"homeBg.png", {{530, 320}, 330, 130, 0.55, 1.0}, {900, 720}, {40, 728}};

constexpr double kWelcomeSpin = 350;
constexpr double kRatingDelay = 1.3;

int itemLeadingTo(RVSceneTag scene) {
    switch (scene) {
    case RVSceneTag::Gallery:
    case RVSceneTag::GallerySingle: return kGallery;
    case RVSceneTag::EditView: return kEdit;
    case RVSceneTag::Stitch: return kCollage;
    default: return kCapture;
    }
}

/// How long the spinner orbits before a screen opens: 0.50 to 1.49 seconds.
double entryDelay() {
    return QRandomGenerator::global()->bounded(50, 150) / 100.0;
}

/// Lets the mouse wheel turn the wheel.
class HomeView final : public ui::View {
public:
    using View::View;
    std::function<void(int step)> stepWheel;

    bool scrollWheel(QPointF distance) override {
        stepWheel(distance.x() + distance.y() < 0 ? -1 : 1);
        return true;
    }
};

}  // namespace

RVHomeViewController::RVHomeViewController(RVSceneTag from) : wheel_(itemLeadingTo(from)) {}

void RVHomeViewController::preloadPictures() {
    for (const Item& item : kItems)
        image::Image::named(item.icon);
    image::Image::named(kLandscape.background);  // as the device rests
}

void RVHomeViewController::loadView() {
    const auto root = std::make_shared<HomeView>(QRectF({}, ui::screenSize(interfaceOrientation())));
    setView(root);
    root->setExclusiveTouch(true);
    root->stepWheel = base::tied(this, [this](int step) {
        if (wheel_.isMoving())
            return;
        wheel_.bringToFront((wheel_.nearestToFront() + home::Wheel::kItemCount + step) % home::Wheel::kItemCount);
        runWheel();
    });

    for (int item = 0; item < home::Wheel::kItemCount; ++item) {
        singleViews_[item] = root->add<RVSingleView>(localized(kItems[item].name), kItems[item].icon);
        singleViews_[item]->tapped.connect(this, [this, item] { singleViewBeTouched(item); });
    }
    wheelDidStop();

    product_ = root->add<ui::ImageView>(image::Image::named("ProductName.png"));
    versionPlate_ = root->add<ui::ImageView>(QRectF(0, 0, 80, 20), image::Image::named("homeVersionPlate.png"));
    const auto version = versionPlate_->add<ui::Label>(versionPlate_->bounds(),
                                                       localized("Version") + ' ' + RVVersionNew::versionString());
    version->setFont(ui::font(10));
    version->setTextColor(Qt::black);
    version->setAlignment(Qt::AlignHCenter);

    settingsButton_ = root->add<ui::Button>(QRectF(0, 0, 58, 58));
    settingsButton_->setBackgroundImage(image::Image::named("settingIcon.png"));
    settingsButton_->onTap(this, [this] { showSettings(); });
}

void RVHomeViewController::viewDidLoad() {
    RVConfiguration& settings = RVConfiguration::instance();
    if (settings.firstMark & RVConfiguration::kSpinHomeWheel) {
        wheel_.coast(kWelcomeSpin);
        runWheel();
        settings.firstMark &= ~RVConfiguration::kSpinHomeWheel;
        settings.save();
    }
    if (home::FirstStartPass::isDue()) {
        base::post(this, [this] { longTimeUpdate(); });
        return;
    }
    if (home::isRatingDue())
        scheduleRatingPrompt();
    if (settings.notifyOn)
        RVVersionChecker::checkVersionDaily();
}

void RVHomeViewController::viewWillLayoutSubviews() {
    const Layout& layout = view()->height() > view()->width() ? kPortrait : kLandscape;
    view()->setContents(image::Image::named(layout.background));
    product_->setCenter(layout.product);
    versionPlate_->setOrigin(product_->frame().bottomLeft() + QPointF(3, 0));
    settingsButton_->setCenter(layout.settingsButton);
    shape_ = layout.wheel;
    showWheel();
}

void RVHomeViewController::showWheel() {
    for (int item = 0; item < home::Wheel::kItemCount; ++item) {
        singleViews_[item]->setCenter(shape_.pointAt(wheel_.degreeOf(item)));
        singleViews_[item]->updateWithScale(shape_.scaleAt(wheel_.degreeOf(item)));
    }
    // From the back to the front, and all behind the screen's other views.
    int depth = 0;
    for (const int offset : {2, 3, 1, 0}) {
        const auto& item = singleViews_[(wheel_.nearestToFront() + offset) % home::Wheel::kItemCount];
        if (view()->subviews()[depth] != item)
            view()->insertSubview(item, depth);
        ++depth;
    }
}

QPointF RVHomeViewController::onWheel(const ui::Touches& touches) {
    return touches.front()->location(view().get()) - shape_.center;
}

void RVHomeViewController::touchesBegan(const ui::Touches& touches) {
    inertiaTimer_.stop();
    wheel_.touchDown(onWheel(touches), base::now());
}

void RVHomeViewController::touchesMoved(const ui::Touches& touches) {
    wheel_.touchMoved(onWheel(touches), base::now());
    showWheel();
}

void RVHomeViewController::touchesEnded(const ui::Touches& touches) {
    wheel_.touchUp(onWheel(touches), base::now());
    runWheel();
}

void RVHomeViewController::runWheel() {
    inertiaTimer_.startRepeating(home::Wheel::kTickInterval, [this] {
        wheel_.tick();
        showWheel();
        if (!wheel_.isMoving())
            wheelDidStop();
    });
}

void RVHomeViewController::wheelDidStop() {
    inertiaTimer_.stop();
    showHaloOn(wheel_.current());
    if (itemTapped_ && !entryTimer_.isActive()) {
        singleViews_[wheel_.current()]->startLoading();
        entryTimer_.start(entryDelay(), [this] { enterNextController(); });
    }
}

void RVHomeViewController::singleViewBeTouched(int item) {
    // The touch has stopped the wheel, so it must run on even when the tap is ignored.
    runWheel();
    if (ratingPending_) {
        wheel_.bringToFront(wheel_.nearestToFront());
        return;
    }
    if (std::exchange(itemTapped_, true)) {
        base::logInfo("Avoid multi-touch on view!");
        return;
    }
    view()->setUserInteractionEnabled(false);
    showHaloOn(item);
    wheel_.bringToFront(item);
}

void RVHomeViewController::showHaloOn(int item) {
    for (int each = 0; each < home::Wheel::kItemCount; ++each)
        singleViews_[each]->setHaloShown(each == item);
}

void RVHomeViewController::reviseDirectly() {
    if (!isViewLoaded())
        return;
    wheel_.stopAt(itemTapped_ ? wheel_.current() : wheel_.nearestToFront());
    showWheel();
    wheelDidStop();
}

void RVHomeViewController::enterNextController() {
    singleViews_[wheel_.current()]->stopLoading();
    if (wheel_.current() == kGallery)
        RVConfiguration::instance().galleryConfiguration.firstFromTag = RVSceneTag::Home;
    const Item& item = kItems[wheel_.current()];
    frame::switchToScene(item.scene, item.direction, {.galleryState = item.picking});
}

void RVHomeViewController::scheduleRatingPrompt() {
    const auto setPending = [this](bool pending) {
        ratingPending_ = pending;
        settingsButton_->setEnabled(!pending);
    };
    setPending(true);
    base::performAfter(this, kRatingDelay, [this, setPending] {
        home::askForRating(base::tied(this, [setPending] { setPending(false); }));
    });
}

void RVHomeViewController::longTimeUpdate() {
    view()->setUserInteractionEnabled(false);
    overlay_ = view()->add<RVLongTimeUpdateView>(view()->bounds());
    overlay_->setAlpha(0);
    ui::animate(ui::Timing{}, [this] { overlay_->setAlpha(1); });
    firstStartPass_.start([this] { hideOverlay(); });
}

void RVHomeViewController::hideOverlay() {
    const auto remove = [this](bool) {
        std::exchange(overlay_, nullptr)->removeFromSuperview();
        view()->setUserInteractionEnabled(true);
    };
    ui::animate(
        ui::Timing{}, [this] { overlay_->setAlpha(0); }, base::tied(this, remove));
}

void RVHomeViewController::showSettings() {
    if (settingsPopover_ && settingsPopover_->isVisible())
        return;
    settingsPopover_ = std::make_shared<ui::Popover>(
        std::make_shared<ui::NavigationController>(std::make_shared<RVSettingViewController>()));
    settingsPopover_->dismissed.connect(this, [this] { settingsPopover_.reset(); });
    settingsPopover_->present(settingsButton_->bounds(), *settingsButton_);
}
