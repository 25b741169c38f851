#include "screens/gallery/GalleryBars.h"

#include "common/ImageTools.h"
#include "controls/BarButtons.h"
#include "frame/RVConfiguration.h"
#include "platform/base/Localization.h"
#include "screens/gallery/GalleryRules.h"

namespace gallery {
namespace {

constexpr QSizeF kNavigationIconSize{40, 28};
constexpr QSizeF kToolSize{30, 30};
constexpr double kRightItemWidth = 85;
constexpr double kToolbarMargin = 20;

/// Browsing always leads back to the home or the camera screen, whatever was visited in between.
QString settleOrigin() {
    RVGalleryConfiguration& settings = RVConfiguration::instance().galleryConfiguration;
    settings.setFromTag(settings.firstFromTag == RVSceneTag::Share ? RVSceneTag::Home : settings.firstFromTag);
    return settings.fromTag == RVSceneTag::Capture ? localized("Capture") : localized("Home");
}

std::shared_ptr<ui::Label> makeTitle(QSizeF screen, double leftWidth, double rightWidth) {
    const QString text = localized("Gallery");
    const QFont font = ui::boldFont(20);
    if (!titleFits(screen.width(), ui::textSize(text, font).width(), leftWidth, rightWidth))
        return nullptr;
    auto label = std::make_shared<ui::Label>(QRectF(0, 0, screen.width() > screen.height() ? 200 : 120, 44), text);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

}  // namespace

GalleryBars::GalleryBars(ui::NavigationItem& item, base::Owner owner, Actions actions)
    : item_(item), owner_(std::move(owner)), actions_(std::move(actions)),
      wifiButton_(makeIconButton("WiFiShare.png", kNavigationIconSize, actions_.wifi)),
      selectButton_(makeIconButton("selectButton.png", kNavigationIconSize, actions_.startSelect)) {
    wifiButton_->setCenter({20, ui::kBarHeight / 2});
    selectButton_->setCenter({65, ui::kBarHeight / 2});
}

std::shared_ptr<ui::Button> GalleryBars::makeIconButton(const QString& picture, QSizeF size,
                                                        const Action& action) const {
    auto button = ui::makeBarButton(rvImageNamed(picture), owner_, action);
    button->setFrameSize(size);
    return button;
}

void GalleryBars::update(const Situation& situation) {
    leftButton_ = makeLeftButton(situation.state);
    item_.setLeftItem(leftButton_);
    const double rightWidth = fillRightItem(situation);
    item_.setTitleView(makeTitle(situation.screenSize, leftButton_ ? leftButton_->width() : 0, rightWidth));
    item_.setToolbarItems(makeToolbarItems(situation));
}

void GalleryBars::disable() {
    for (const auto& button : {leftButton_, wifiButton_, selectButton_}) {
        if (button)
            button->setEnabled(false);
    }
}

std::shared_ptr<ui::Button> GalleryBars::makeLeftButton(RVGalleryState state) const {
    using enum RVGalleryState;
    switch (state) {
    case MultiSelect: return controls::makeSquareButton(localized("Select All"), owner_, actions_.selectAll);
    case PickForShare: return controls::makeSquareButton(localized("Cancel"), owner_, actions_.cancelSelect);
    case PickForEdit:
    case CollageNew: return controls::makeBackButton(localized("Home"), owner_, actions_.back);
    case CollageAdd:
    case CollageReplace: return nullptr;
    case CollageFromViewer: return controls::makeBackButton(localized("Gallery"), owner_, actions_.back);
    default: return controls::makeBackButton(settleOrigin(), owner_, actions_.back);
    }
}

double GalleryBars::fillRightItem(const Situation& situation) {
    using enum RVGalleryState;
    std::shared_ptr<ui::View> item;
    switch (situation.state) {
    case MultiSelect:
    case CollageAdd:
    case CollageReplace: {
        const auto cancel = controls::makeSquareButton(localized("Cancel"), owner_, actions_.cancelSelect);
        if (situation.hasSelection)
            cancel->setBackgroundImage(rvImageNamed("squareBtn.png").stretchable(20, 0));
        item = cancel;
        break;
    }
    case PickForShare: item = controls::makeSquareButton(localized("Share"), owner_, actions_.finishPick); break;
    case None:
    case NormalView:
        item = std::make_shared<ui::View>(QRectF(0, 0, kRightItemWidth, ui::kBarHeight));
        for (const auto& button : {wifiButton_, selectButton_}) {
            button->setEnabled(situation.hasItems);
            item->addSubview(button);
        }
        break;
    default: break;
    }
    item_.setRightItem(item);
    return item ? item->width() : 0;
}

ui::BarItems GalleryBars::makeToolbarItems(const Situation& situation) const {
    if (situation.state != RVGalleryState::MultiSelect)
        return {};
    const auto tool = [this](const QString& picture, const Action& action, bool enabled) {
        auto button = makeIconButton(picture, kToolSize, action);
        button->setEnabled(enabled);
        return button;
    };
    const int photos = situation.selectedPhotoCount;
    return {
        ui::fixedSpace(kToolbarMargin),
        tool("shareBarBtn.png", actions_.share, situation.hasSelection),
        ui::kFlexibleSpace,
        tool("singleStitchBarBtn.png", actions_.collage, photos > 0 && photos <= RVStitchConfiguration::kMaxSources),
        ui::kFlexibleSpace,
        tool("deleteLogo.png", actions_.remove, situation.hasSelection),
        ui::fixedSpace(kToolbarMargin)};
}

}  // namespace gallery
