#include "platform/ui/Label.h"

#include "platform/image/Palette.h"

#include <QPainter>
#include <QTextLayout>

namespace ui {

/// The text set for one size of the label.
struct Label::Fitted {
    QSizeF room;
    QFont font;
    QTextLayout layout;
    double height = 0;

    /// Returns whether all of the text found room. Lines break between words (and between Chinese characters); a word
    /// that is wider than the label sticks out and fails the fit, unless `breaksWords` lets it break anywhere.
    bool set(const QString& text, const QFont& type, Qt::Alignment alignment, int mostLines, bool breaksWords = false) {
        font = type;
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(mostLines == 1 ? QTextOption::NoWrap
                           : breaksWords  ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                          : QTextOption::WordWrap);
        option.setUseDesignMetrics(true);
        layout.setText(text);
        layout.setFont(font);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);

        const QFontMetricsF metrics(font);
        const int lines = std::clamp(qRound(std::min(room.height() / metrics.height(), 1e4) - 0.25), 1, mostLines);
        bool fits = true;
        bool ends = true;
        height = 0;
        layout.beginLayout();
        for (int count = 1; count <= lines; ++count) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(room.width() + 0.5);
            // A fallback font must not move the baseline.
            line.setPosition({0, height + metrics.ascent() - line.ascent()});
            height += metrics.height();
            fits = fits && line.naturalTextWidth() <= line.width();
            ends = line.textStart() + line.textLength() >= text.size();
        }
        layout.endLayout();
        return fits && ends;
    }
};

Label::Label(const QRectF& frame, QString text)
    : View(frame), text_(std::move(text)), font_(ui::font(17)), color_(palette::kText) {
    setUserInteractionEnabled(false);
}

void Label::textDidChange() {
    fitted_.reset();
    setNeedsDisplay();
}

void Label::setText(const QString& text) {
    if (std::exchange(text_, text) != text)
        textDidChange();
}

void Label::setFont(const QFont& font) {
    font_ = font;
    textDidChange();
}

void Label::setTextColor(const QColor& color) {
    if (std::exchange(color_, color) != color)
        setNeedsDisplay();
}

void Label::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment == Qt::AlignCenter ? Qt::AlignHCenter : alignment;
    textDidChange();
}

void Label::setNumberOfLines(int lines) {
    lines_ = lines > 0 ? lines : kNotFound;
    textDidChange();
}

void Label::setElideMode(Qt::TextElideMode mode) {
    elideMode_ = mode;
    textDidChange();
}

void Label::setMinimumScale(double scale) {
    minimumScale_ = scale;
    textDidChange();
}

void Label::setTextShadow(const QColor& color, QPointF offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
    setNeedsDisplay();
}

QSizeF Label::sizeThatFits(QSizeF limit) const {
    if (lines_ == 1)
        return textSize(text_, font_);
    const QSizeF wrapped = textSize(text_, font_, limit.width() > 0 ? limit.width() : 1e6);
    return {wrapped.width(), std::min(wrapped.height(), std::ceil(lines_ * QFontMetricsF(font_).height()))};
}

std::shared_ptr<Label::Fitted> Label::fit(QSizeF room) const {
    auto fitted = std::make_shared<Fitted>();
    fitted->room = room;
    const QString text = QString(text_).replace('\n', lines_ == 1 ? QChar(' ') : QChar(QChar::LineSeparator));
    const int smallest = std::max(1, static_cast<int>(std::ceil(font_.pixelSize() * minimumScale_)));
    QFont font = font_;
    while (!fitted->set(text, font, alignment_, lines_)) {
        if (font.pixelSize() > smallest) {
            font.setPixelSize(font.pixelSize() - 1);
            continue;
        }
        // At the smallest type a word that is still too wide breaks rather than sticks out, and what finds no line
        // is cut short.
        if (!fitted->set(text, font, alignment_, lines_, true)) {
            const int last = fitted->layout.lineAt(fitted->layout.lineCount() - 1).textStart();
            const QString rest = text.mid(last).replace(QChar::LineSeparator, ' ');
            fitted->set(text.left(last) + QFontMetricsF(font).elidedText(rest, elideMode_, room.width()), font,
                        alignment_, lines_, true);
        }
        break;
    }
    return fitted;
}

Label::Shown Label::shown() const {
    const std::shared_ptr<Fitted> fitted = fit(bounds().size());
    Shown shown{{}, fitted->font.pixelSize()};
    for (int i = 0; i < fitted->layout.lineCount(); ++i) {
        const QTextLine line = fitted->layout.lineAt(i);
        shown.lines << fitted->layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    return shown;
}

void Label::draw(QPainter& painter, const QRectF& bounds) {
    if (shadowColor_.alpha() > 0)
        drawText(painter, bounds.translated(shadowOffset_), shadowColor_);
    drawText(painter, bounds, color_);
}

void Label::drawText(QPainter& painter, const QRectF& area, const QColor& color) {
    if (text_.isEmpty())
        return;
    if (!fitted_ || fitted_->room != area.size())
        fitted_ = fit(area.size());
    const double share = alignment_ & Qt::AlignTop ? 0 : alignment_ & Qt::AlignBottom ? 1 : 0.5;
    painter.setPen(color);
    fitted_->layout.draw(&painter, area.topLeft() + QPointF(0, std::round((area.height() - fitted_->height) * share)));
}

}  // namespace ui
