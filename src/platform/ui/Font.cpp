#include "platform/ui/Font.h"

#include "platform/base/Localization.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace ui {
namespace {

constexpr double kEndless = 1e6;

QSizeF measured(const QString& text, const QFont& font, double width, int flags) {
    if (text.isEmpty())
        return {0, 0};
    const QSizeF size = QFontMetricsF(font).boundingRect({0, 0, width, kEndless}, flags, text).size();
    return {std::ceil(size.width()), std::ceil(size.height())};
}

}  // namespace

QFont font(double size) {
    QFont font(QStringList{"Inter", "WenQuanYi Micro Hei"});
    font.setPixelSize(std::max(1, qRound(size)));
    // Unhinted text is equally wide at every scale of the window.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont boldFont(double size) {
    QFont bold = font(size);
    // The Chinese face has one weight, which is drawn bolder only from Bold up, so Chinese titles would stand as plain
    // as their text. Latin letters beside them are drawn as bold as they are.
    bold.setWeight(base::isChinese() ? QFont::Bold : QFont::DemiBold);
    return bold;
}

QSizeF textSize(const QString& text, const QFont& font) {
    return measured(text, font, kEndless, Qt::TextSingleLine);
}

QSizeF textSize(const QString& text, const QFont& font, double width) {
    const QSizeF byWords = measured(text, font, width, Qt::TextWordWrap);
    return byWords.width() <= std::ceil(width) ? byWords : measured(text, font, width, Qt::TextWrapAnywhere);
}

void preloadFonts() {
    QFontDatabase::families();
}

}  // namespace ui
