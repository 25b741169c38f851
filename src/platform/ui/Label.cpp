#include "platform/ui/Label.h"

#include "platform/image/Palette.h"

#include <QPainter>
#include <QTextLayout>

namespace ui {

namespace {

bool isIdeographic(QChar c) {
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
}

/// A text without spaces, and without punctuation but at its ends, is one word, in Chinese as in English.
bool isOneWord(QStringView text) {
    while (!text.isEmpty() && text.front().isPunct())
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().isPunct())
        text.chop(1);
    return !text.isEmpty() && std::ranges::none_of(text, [](QChar c) { return c.isSpace() || c.isPunct(); });
}

/// Whether a line holds a single Chinese or Japanese character, with no more than spaces and punctuation beside it.
bool isLoneCharacter(QStringView line) {
    int letters = 0;
    for (const QChar c : line) {
        if (!c.isSpace() && !c.isPunct() && (++letters > 1 || !isIdeographic(c)))
            return false;
    }
    return letters == 1;
}

/// One line that is set narrower than the others, so that it breaks sooner.
struct Narrowed {
    int line = -1;
    double width = 0;
};

}  // namespace

/// The text set for one size of the label.
struct Label::Fitted {
    QSizeF room;
    QFont font;
    QTextLayout layout;
    double height = 0;

    /// Returns whether all of the text found room. Lines break between words (and between Chinese characters); a word
    /// that is wider than the label sticks out and fails the fit, unless `breaksWords` lets it break anywhere. A
    /// Chinese character that would stand alone on the last line takes the one before it along, where that costs no
    /// line.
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
        const bool whole = layOut(text, lines);
        const int count = layout.lineCount();
        if (!whole || count < 2)
            return whole;
        const QTextLine last = layout.lineAt(count - 1);
        if (!isLoneCharacter(QStringView(text).sliced(last.textStart(), last.textLength())))
            return true;
        const QTextLine before = layout.lineAt(count - 2);
        return layOut(text, lines, {count - 2, before.naturalTextWidth() - 0.5}) || layOut(text, lines);
    }

private:
    bool layOut(const QString& text, int lines, Narrowed narrowed = {}) {
        const QFontMetricsF metrics(font);
        const double width = room.width() + 0.5;
        const Qt::Alignment alignment = layout.textOption().alignment();
        const double share = alignment & Qt::AlignRight ? 1 : alignment & Qt::AlignHCenter ? 0.5 : 0;
        bool fits = true;
        bool ends = true;
        height = 0;
        layout.beginLayout();
        for (int count = 0; count < lines; ++count) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            const double lineWidth = count == narrowed.line ? narrowed.width : width;
            line.setLineWidth(lineWidth);
            // A fallback font must not move the baseline; a narrowed line stands where the alignment puts it in the
            // label, not in its own width.
            line.setPosition({(width - lineWidth) * share, height + metrics.ascent() - line.ascent()});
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
    // One word keeps one line while the type may shrink that far. So does a short message in Chinese, rather than
    // break wherever a line happens to end.
    if (lines_ > 1 && isOneWord(text)) {
        for (; font.pixelSize() >= smallest; font.setPixelSize(font.pixelSize() - 1)) {
            if (fitted->set(text, font, alignment_, 1))
                return fitted;
        }
        font = font_;
    }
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
