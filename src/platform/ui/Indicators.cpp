#include "platform/ui/Indicators.h"

#include "platform/image/Palette.h"

#include <QPainter>

namespace ui {
namespace {

const QString kSpinKey = QStringLiteral("spin");
constexpr double kDotPitch = 16;
constexpr double kDotRadius = 3.5;

}  // namespace

class Spinner::Arc final : public View {
public:
    using View::View;
    QColor color = palette::kText;

private:
    void draw(QPainter& painter, const QRectF& bounds) override {
        const double thickness = bounds.width() / 10;
        QConicalGradient tail(bounds.center(), -10);
        tail.setStops({{0, color}, {0.85, QColor(color.red(), color.green(), color.blue(), 0)}});
        painter.setPen(QPen(tail, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(bounds.adjusted(thickness, thickness, -thickness, -thickness), 0, 300 * 16);
    }
};

Spinner::Spinner(Size size) : View({0, 0, double(size), double(size)}), arc_(add<Arc>(bounds())) {
    arc_->setAutoresizing(kFlexibleMargins);
    setUserInteractionEnabled(false);
    setHidden(true);
}

void Spinner::start() {
    setHidden(false);
    if (!isSpinning())
        arc_->addAnimation(kSpinKey, spin(0.9));
}

void Spinner::stop() {
    setHidden(true);
    arc_->removeAnimation(kSpinKey);
}

bool Spinner::isSpinning() const {
    return arc_->hasAnimation(kSpinKey);
}

void Spinner::setColor(const QColor& color) {
    arc_->color = color;
    setNeedsDisplay();
}

ProgressView::ProgressView(const QRectF& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

void ProgressView::setProgress(double progress) {
    progress_ = progress > 0 ? std::min(progress, 1.0) : 0;
    setNeedsDisplay();
}

void ProgressView::draw(QPainter& painter, const QRectF& bounds) {
    const double thickness = std::min(bounds.height(), 6.0);
    QRectF bar(bounds.left(), bounds.center().y() - thickness / 2, bounds.width(), thickness);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kLine);
    painter.drawRoundedRect(bar, thickness / 2, thickness / 2);
    bar.setWidth(bar.width() * progress_);
    painter.setBrush(palette::kAccent);
    painter.drawRoundedRect(bar, thickness / 2, thickness / 2);
}

PageControl::PageControl(const QRectF& frame) : Control(frame) {}

void PageControl::setPageCount(int count) {
    pageCount_ = std::max(0, count);
    setCurrentPage(currentPage_);
}

void PageControl::setCurrentPage(int page) {
    currentPage_ = std::clamp(page, 0, std::max(0, pageCount_ - 1));
    setNeedsDisplay();
}

void PageControl::setHidesForSinglePage(bool hides) {
    hidesForSinglePage_ = hides;
    setNeedsDisplay();
}

QSizeF PageControl::sizeThatFits(QSizeF) const {
    return {pageCount_ * kDotPitch, 36};
}

QPointF PageControl::dotCenter(int page) const {
    return bounds().center() + QPointF((page - (pageCount_ - 1) / 2.0) * kDotPitch, 0);
}

void PageControl::touchesEnded(const Touches& touches) {
    const int old = currentPage_;
    setCurrentPage(old + (touches.front()->location(this).x() < dotCenter(old).x() ? -1 : 1));
    if (currentPage_ != old)
        send(kValueChanged);
    Control::touchesEnded(touches);
}

void PageControl::draw(QPainter& painter, const QRectF&) {
    if (pageCount_ == 1 && hidesForSinglePage_)
        return;
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < pageCount_; ++page) {
        painter.setBrush(page == currentPage_ ? palette::kAccent : palette::kDisabled);
        painter.drawEllipse(dotCenter(page), kDotRadius, kDotRadius);
    }
}

}  // namespace ui
