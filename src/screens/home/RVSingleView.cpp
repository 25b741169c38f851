#include "screens/home/RVSingleView.h"

#include "screens/home/Wheel.h"

#include <QtMath>

namespace {

constexpr double kSide = 316;
constexpr double kMiddle = kSide / 2;
constexpr double kIconSide = 256;
constexpr double kSpinnerSide = 180;
constexpr double kWidestTap = 20;
/// The orbit lies tilted back by 60 degrees.
constexpr double kOrbitSquash = 0.5;
constexpr double kOrbitSeconds = 360.0 / 480;
const QString kOrbitKey = QStringLiteral("orbit");

QPointF CGPointOnCircle(double degree, bool small) {
    const double radius = small ? 108 : 135;
    return CGPointOnEllipse({kMiddle, small ? 190.0 : 212.0}, radius, radius, degree);
}

void place(ui::View& view, double y, QSizeF size) {
    view.setBounds({{}, size});
    view.setCenter({kMiddle, y});
}

}  // namespace

RVSingleView::RVSingleView(const QString& title, const QString& iconName) : View({0, 0, kSide, kSide}) {
    setExclusiveTouch(true);
    halo_ = add<ui::ImageView>(image::Image::named("homeCircle.png"));
    halo_->setHidden(true);

    const auto tilt = add<ui::View>();
    place(*tilt, 187, size());
    tilt->setTransform(QTransform::fromScale(1, kOrbitSquash));
    tilt->setUserInteractionEnabled(false);
    spinner_ = tilt->add<ui::ImageView>(image::Image::named("loadingCircle.png"));
    spinner_->setHidden(true);

    icon_ = add<ui::ImageView>(image::Image::named(iconName));
    plate_ = add<ui::ImageView>(image::Image::named("homePlate.png").stretchable(17, 0));
    caption_ = add<ui::Label>(QRectF(), title);
    caption_->setTextColor(Qt::black);
    caption_->setAlignment(Qt::AlignHCenter);
}

void RVSingleView::updateWithScale(double scale) {
    if (std::exchange(scale_, scale) == scale)
        return;
    place(*icon_, kMiddle, QSizeF(kIconSide, kIconSide) * scale);
    place(*halo_, kMiddle + 60 * scale, size() * scale);
    spinner_->setBounds({{}, QSizeF(kSpinnerSide, kSpinnerSide) * scale});

    const double captionY = kMiddle + 159 * scale;
    caption_->setFont(ui::boldFont(scale <= 0.5 ? 18 : 20));
    place(*caption_, captionY, {200, 100});
    place(*plate_, captionY, {caption_->sizeThatFits({}).width() + 32, plate_->image().size().height()});
}

void RVSingleView::startLoading() {
    if (spinner_->hasAnimation(kOrbitKey))
        return;
    spinner_->setHidden(false);
    spinner_->addAnimation(kOrbitKey,
                           {{.duration = kOrbitSeconds, .curve = ui::Curve::Linear, .repeatCount = ui::kForever},
                            [small = scale_ < 1](ui::Appearance& look, double progress) {
                                look.center = CGPointOnCircle(90 - 360 * progress, small);
                                look.transform = ui::rotation(qDegreesToRadians(-360 * progress));
                            }});
}

void RVSingleView::stopLoading() {
    spinner_->setHidden(true);
    spinner_->removeAnimation(kOrbitKey);
}

void RVSingleView::touchesBegan(const ui::Touches& touches) {
    touchStart_ = touches.front()->location(this);
    View::touchesBegan(touches);
}

void RVSingleView::touchesEnded(const ui::Touches& touches) {
    const QPointF point = touches.front()->location(this);
    const auto isShort = [](QPointF way) { return std::abs(way.x()) < kWidestTap && std::abs(way.y()) < kWidestTap; };
    // An item that has kept pace with a dragging finger was not tapped.
    const bool stayed =
        isShort(point - touchStart_) && isShort(touches.front()->position - touches.front()->startPosition);
    if (stayed && pointInside(point))
        tapped();
    else
        View::touchesEnded(touches);
}
