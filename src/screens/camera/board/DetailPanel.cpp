#include "screens/camera/board/DetailPanel.h"

#include "common/CaptureNotifications.h"
#include "platform/ui/Label.h"
#include "screens/camera/board/Decor.h"

namespace camera {
namespace {

constexpr QRectF kBounds{0, 0, 90, 200};
constexpr QRectF kPlateFrame{-5, 12, 100, 176};
constexpr double kPlateRadius = 14;
constexpr QRectF kFirstLine{5, 20, 80, 40};

}  // namespace

QString exposureTimeText(double seconds) {
    if (const double tenths = std::round(seconds * 10); tenths > 10)
        return QString::number(tenths / 10) + 's';
    return QStringLiteral("1/%1s").arg(seconds > 0 ? std::round(1 / seconds) : 1, 0, 'f', 0);
}

DetailPanel::DetailPanel() : View(kBounds), plate_(addPlate(*this, kPlateFrame, kPlateRadius)) {
    setUserInteractionEnabled(false);
    plate_->setHidden(true);
    QRectF frame = kFirstLine;
    for (auto& line : lines_) {
        line = add<ui::Label>(frame);
        line->setFont(ui::font(18));
        line->setAlignment(Qt::AlignHCenter);
        frame.translate(0, frame.height());
    }
}

void DetailPanel::show(const QVariantMap& exposure) {
    const auto number = [&](const QString& key) { return exposure.value(key).toDouble(); };
    const int iso = exposure.value(kRMKImagePropertyExifISOSpeedRatings).toList().value(0).toInt();
    lines_[0]->setText(QString::asprintf("ISO %d", iso));
    lines_[1]->setText(QString::asprintf("%.2fmm", number(kRMKImagePropertyExifFocalLength)));
    lines_[2]->setText(QString::asprintf("f/%.1f", number(kRMKImagePropertyExifFNumber)));
    lines_[3]->setText(exposureTimeText(number(kRMKImagePropertyExifExposureTime)));
    plate_->setHidden(false);
}

}  // namespace camera
