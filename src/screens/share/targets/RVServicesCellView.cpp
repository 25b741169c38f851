#include "screens/share/targets/RVServicesCellView.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "screens/share/targets/TargetColors.h"
#include "sharekit/RVKSharer.h"

RVServicesCellView::RVServicesCellView(const QRectF& frame, const RVKSharer& network) : View(frame) {
    const double top = height() / 2 - 15;
    add<ui::ImageView>(QRectF(10, top, 30, 30), rvImageNamed(network.iconName()));
    add<ui::Label>(QRectF(50, top, 170, 30), network.sharerName())->setTextColor(share::kSecondaryText);

    addButton_ = add<ui::Button>(QRectF(width() - 80, top, 60, 30));
    addButton_->setAutoresizing(ui::kFlexibleLeftMargin);
    addButton_->setFont(ui::boldFont(14));
    addButton_->setTitle(localized("Add"));
    addButton_->setTitleColor(share::kSecondaryText);
    addButton_->setTitleInsets({5, 0, 5, 0});
    addButton_->setBackgroundImage(rvImageNamed("RVKPublic_BtnStyle1.png").stretchable(10, 0));
}
