#include "screens/home/RVLongTimeUpdateView.h"

#include "platform/base/Localization.h"
#include "platform/image/Palette.h"

RVLongTimeUpdateView::RVLongTimeUpdateView(const QRectF& frame)
    : View(frame), card_(add<ui::View>()), backing_(add<ui::ImageView>(image::Image::named("activityIndicator.png"))),
      ring_(add<ui::ImageView>(image::Image::named("circle.png"))),
      label_(add<ui::Label>(QRectF(), localized("We are preparing for the first start-up.Please wait..."))) {
    setBackgroundColor({0, 0, 0, 128});
    setAutoresizing(ui::kFlexibleSize);
    card_->setBackgroundColor(palette::kPanel);
    card_->setBorder(1, palette::kLine);
    card_->setCornerRadius(24);
    ring_->addAnimation("spin", ui::spin(1.5));
    label_->setNumberOfLines(0);
    label_->setFont(ui::boldFont(16));
    label_->setTextShadow(Qt::black, {1, 1});
    label_->setAlignment(Qt::AlignHCenter);
}

void RVLongTimeUpdateView::layoutSubviews() {
    const QPointF middle = bounds().center();
    const bool portrait = height() > width();
    backing_->setCenter(middle);
    ring_->setCenter(middle - QPointF(0, 10));
    label_->setBounds(portrait ? QRectF(0, 0, 230, 90) : QRectF(0, 0, 280, 60));
    label_->setCenter(middle + QPointF(0, portrait ? 130 : 110));
    card_->setFrame(backing_->frame().united(label_->frame()) + QMarginsF(16, 16, 16, 16));
}
