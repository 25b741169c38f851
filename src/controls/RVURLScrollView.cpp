#include "controls/RVURLScrollView.h"

#include "platform/base/NotificationCenter.h"
#include "platform/device/Handoffs.h"

namespace {

constexpr double kHighlightReach = 5;

}  // namespace

RVURLImageView::RVURLImageView(image::Image image, QString urlString)
    : ImageView(std::move(image)), urlString_(std::move(urlString)),
      backImageView_(add<ui::ImageView>(image::Image::named("shadeOn.png").stretchable(10, 10))) {
    setUserInteractionEnabled(true);
    setExclusiveTouch(true);
    backImageView_->setHidden(true);
}

bool RVURLImageView::isInside(const ui::Touches& touches) const {
    const QPointF point = touches.front()->location(this);
    return point.x() > 0 && point.y() > 0 && point.x() < width() && point.y() < height();
}

void RVURLImageView::letStripScroll(bool scrolls) {
    if (auto* strip = dynamic_cast<ui::ScrollView*>(superview()))
        strip->setScrollEnabled(scrolls);
}

void RVURLImageView::touchesBegan(const ui::Touches&) {
    backImageView_->setFrame(bounds().adjusted(-kHighlightReach, -kHighlightReach, kHighlightReach, kHighlightReach));
    backImageView_->setHidden(false);
    letStripScroll(false);
}

void RVURLImageView::touchesMoved(const ui::Touches& touches) {
    backImageView_->setHidden(!isInside(touches));
}

void RVURLImageView::touchesEnded(const ui::Touches& touches) {
    letStripScroll(true);
    base::performAfter(this, 0.1, [this] { backImageView_->setHidden(true); });
    if (!isInside(touches) || urlString_.isEmpty())
        return;
    if (urlString_ == "Mail")
        base::notifications().post("URLImageMail");
    else
        base::performAfter({}, 0.3, [url = QUrl(urlString_)] { device::openUrl(url); });
}

void RVURLImageView::touchesCancelled(const ui::Touches&) {
    letStripScroll(true);
    backImageView_->setHidden(true);
}

RVURLScrollView::RVURLScrollView(const QRectF& frame, const QVariantMap& layout)
    : ScrollView(frame), spacing_(layout["ImageViewSapcing"].toMap()), size_(layout["ImageViewSize"].toMap()) {
    setShowsScrollIndicators(false);
    for (const QVariant& entry : layout["Pictures"].toList()) {
        const QVariantMap names = entry.toMap();
        const auto picture = image::Image::named(names["Landscape"].toString());
        pictures_.push_back({add<RVURLImageView>(picture, names["URLString"].toString()), names});
    }
    updateUI();
}

void RVURLScrollView::updateUI() {
    const bool smart = size_.value("UseSmartRatio").toBool();
    const double tall =
        smart ? std::trunc(height() * size_.value("HeightRatio").toDouble()) : size_.value("Height").toInt();
    const int margin = spacing_.value("LeftRightSpacing").toInt();
    const int gap = spacing_.value("MiddleSpacing").toInt();
    double x = margin;
    for (const Picture& picture : pictures_) {
        const QSizeF own = picture.view->image().size().expandedTo({0, 1});
        const double wide = smart ? std::trunc(tall * own.width() / own.height()) : size_.value("Width").toInt();
        picture.view->setFrame({x, std::trunc((height() - tall) / 2), wide, tall});
        x += wide + gap;
    }
    setContentSize({x - gap + margin, 0});
}

void RVURLScrollView::useImageNameType(const QString& type) {
    if (type != "Landscape" && type != "Portrait")
        return;
    for (const Picture& picture : pictures_)
        picture.view->setImage(image::Image::named(picture.names[type].toString()));
}

void RVURLScrollView::removeUrlImgIndex(int index) {
    if (index < 0 || index >= std::ssize(pictures_))
        return;
    pictures_[index].view->removeFromSuperview();
    pictures_.erase(pictures_.begin() + index);
    updateUI();
}
