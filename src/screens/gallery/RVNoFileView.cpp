#include "screens/gallery/RVNoFileView.h"

#include "common/ImageTools.h"
#include "frame/SceneSwitching.h"
#include "platform/base/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "screens/gallery/RVLanguageLabel.h"

RVNoFileView::RVNoFileView(const QRectF& frame) : View(frame) {
    setContents(rvImageNamed("landscape.png"));
    add<ui::ImageView>(QRectF(0, 0, 240, 240), rvImageNamed("nofiles.png"));

    QFont font = ui::font(22);
    font.setItalic(true);
    const QString title = localized("No Files");
    const auto noFileLabel = add<ui::Label>(QRectF({}, ui::textSize(title, font) + QSizeF(8, 0)), title);
    noFileLabel->setFont(font);
    noFileLabel->setAlignment(Qt::AlignHCenter);

    const auto tipLabel = add<RVLanguageLabel>(QRectF(0, 0, 460, 60));
    tipLabel->setFont(font);
    tipLabel->setTheText(localized("You can add media files by tapping %s below"));
    tipLabel->doSomeBreak();

    const auto captureBtn = add<ui::Button>(QRectF(0, 0, 120, 60));
    captureBtn->setImage(rvImageNamed("captureOn.png"));
    captureBtn->setImage(rvImageNamed("captureDown.png"), ui::Button::kSelected);
    captureBtn->onTap(this, [] { frame::switchToScene(RVSceneTag::Capture, SceneDirection::FromBottom); });
}

void RVNoFileView::layoutSubviews() {
    constexpr double kSpacing = 10;
    double top = (width() > height() ? 200 : 300) - subviews().front()->height() / 2;
    for (const auto& element : subviews()) {
        element->setCenter({width() / 2, top + element->height() / 2});
        top += element->height() + kSpacing;
    }
}
