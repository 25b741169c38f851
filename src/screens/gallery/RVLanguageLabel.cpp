#include "screens/gallery/RVLanguageLabel.h"

#include "common/ImageTools.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"

namespace {

const QString kPlaceholder = QStringLiteral("%s");
const QString kGap = QStringLiteral("     ");
constexpr double kLinePadding = 4;
constexpr double kIconMargin = 2;

}  // namespace

QStringList RVLanguageLabel::brokenLines() const {
    QStringList lines;
    for (const QString& word : theText_.split(' ')) {
        if (!lines.isEmpty() && ui::textSize(lines.back() + ' ' + word, font()).width() <= width())
            lines.back() += ' ' + word;
        else
            lines.push_back(word);
    }
    return lines;
}

void RVLanguageLabel::doSomeBreak() {
    removeAllSubviews();
    double top = 0;
    for (const QString& line : brokenLines()) {
        const QString shown = QString(line).replace(kPlaceholder, kGap);
        const QSizeF size = ui::textSize(shown, font());
        const double left = (width() - size.width()) / 2;
        const auto label = add<ui::Label>(QRectF({left, top}, size).adjusted(-kLinePadding, 0, kLinePadding, 0), shown);
        label->setFont(font());
        label->setAlignment(Qt::AlignHCenter);

        if (const auto at = line.indexOf(kPlaceholder); at >= 0) {
            const QRectF gap({left + ui::textSize(line.left(at), font()).width(), top}, ui::textSize(kGap, font()));
            add<ui::ImageView>(gap - QMarginsF(1, 1, 1, 1) * kIconMargin, rvImageNamed("viewCam.png"))
                ->setContentMode(ui::ContentMode::AspectFit);
        }
        top += size.height();
    }
}
