#include "screens/settings/RVAboutViewController.h"

#include "frame/RVVersionNew.h"
#include "frame/SceneSwitching.h"
#include "platform/base/Localization.h"
#include "platform/base/Text.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr QSizeF kPageSize{320, 480};
constexpr double kCreditsWidth = 290;
constexpr double kTallestCredits = 300;

void addCredits(ui::View& page) {
    QString text = localized("CopyrightDetailString");
    const QString language = base::UserDefaults::standard().value("AppleLanguages").toStringList().value(0);
    if (language == "he" || language == "ar")
        text.prepend(u'\u200F');

    const QFont font = ui::font(16);
    const double height = ui::textSize(text, font, kCreditsWidth).height();
    const auto block =
        page.add<ui::ScrollView>(QRectF(10, 104, kCreditsWidth + 10, std::min(height + 10, kTallestCredits)));
    block->setContentSize({0, height + 10});
    const auto label = block->add<ui::Label>(QRectF(5, 5, kCreditsWidth, height), text);
    label->setFont(font);
    label->setTextColor(Qt::lightGray);
    label->setNumberOfLines(0);
}

}  // namespace

RVAboutViewController::RVAboutViewController() {
    setPreferredSize(kPageSize);
    navigationItem().setHidesBackButton(true);
}

unsigned RVAboutViewController::supportedOrientations() const {
    return fixForRotate_ ? ui::kAllOrientations
                         : ui::kPortraitOnly | ui::orientationMask(ui::Orientation::PortraitUpsideDown);
}

void RVAboutViewController::viewDidLoad() {
    view()->setBackgroundColor(Qt::black);
    const auto page = view()->add<ui::View>(ui::placeContent(kPageSize, view()->bounds(), ui::ContentMode::Center));
    page->setAutoresizing(ui::kFlexibleMargins);
    page->setContents(image::Image::named("infoBg.png"));

    const auto icon = page->add<ui::ImageView>(QRectF(10, 10, 72, 72), image::Image::named("Icon-72.png"));
    icon->setClipsToBounds(true);
    icon->setCornerRadius(8);
    const auto name = page->add<ui::ImageView>(image::Image::named("infoPN.png"));
    name->setOrigin(icon->frame().topRight() + QPointF(5, 0));
    const auto version = page->add<ui::Label>(QRectF(name->frame().bottomLeft() + QPointF(2, 0), QSizeF(100, 33)),
                                              base::format(localized("Vesion %@"), RVVersionNew::versionString()));
    version->setFont(ui::boldFont(15));

    addCredits(*page);
    const auto notice = page->add<ui::Label>(QRectF(10, 420, 210, 50), localized("CopyrightString"));
    notice->setFont(ui::font(14));
    notice->setNumberOfLines(0);

    const auto done = page->add<ui::Button>(QRectF(230, 427, 80, 36));
    done->setTitle(localized("AboutDone"));
    done->setBackgroundImage(image::Image::named("okButton.png").stretchable(15, 0));
    done->onTap(this, [this] { doneAction(); });
}

void RVAboutViewController::viewWillAppear(bool) {
    if (ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void RVAboutViewController::doneAction() {
    fixForRotate_ = true;
    if (ui::NavigationController* navigation = navigationController())
        navigation->pop();
    else
        frame::switchToScene(RVSceneTag::Home, SceneDirection::FromLeft);
}
