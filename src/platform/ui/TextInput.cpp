#include "platform/ui/TextInput.h"

#include "platform/image/Palette.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keyboard.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace ui {
namespace {

constexpr double kCursorWidth = 2;

/// Set while one input hands the keyboard to another, so that the panel stays.
bool handingOver = false;

TextRange between(int a, int b) {
    return {std::min(a, b), std::abs(a - b)};
}

TextRange wordAround(const QString& text, int position) {
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(position);
    const auto end = static_cast<int>(position < text.size() ? words.toNextBoundary() : text.size());
    return between(std::max(0, static_cast<int>(words.toPreviousBoundary())), end);
}

}  // namespace

TextInput::TextInput(const QRectF& frame, bool multiline)
    : View(frame), multiline_(multiline), font_(ui::font(17)), color_(palette::kText),
      placeholderColor_(palette::kDisabled) {}

TextInput::~TextInput() = default;

TextView::TextView(const QRectF& frame) : TextInput(frame, true) {
    setInsets({8, 8, 8, 8});
}

void TextInput::textLooksChanged() {
    layout_.reset();
    setNeedsDisplay();
}

void TextInput::setText(const QString& text) {
    text_ = text;
    composition_.clear();
    scroll_ = {};
    textLooksChanged();
    select(static_cast<int>(text.size()), static_cast<int>(text.size()));
    stateDidChange();
}

void TextInput::setPlaceholder(const QString& placeholder) {
    placeholder_ = placeholder;
    setNeedsDisplay();
}

void TextInput::setFont(const QFont& font) {
    font_ = font;
    textLooksChanged();
}

void TextInput::setTextColor(const QColor& color) {
    color_ = color;
    setNeedsDisplay();
}

void TextInput::setPlaceholderColor(const QColor& color) {
    placeholderColor_ = color;
    setNeedsDisplay();
}

void TextInput::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    textLooksChanged();
}

void TextInput::setInsets(const QMarginsF& insets) {
    if (std::exchange(insets_, insets) != insets)
        textLooksChanged();
}

const QTextLayout& TextInput::layout() const {
    if (layout_)
        return *layout_;
    layout_ = std::make_unique<QTextLayout>(
        QString(text_).replace('\n', multiline_ ? QChar::LineSeparator : QChar::Space), font_);
    QTextOption option(alignment_);
    option.setWrapMode(multiline_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout_->setTextOption(option);
    if (!composition_.isEmpty())
        layout_->setPreeditArea(cursor_, composition_);

    const QFontMetricsF metrics(font_);
    double y = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(std::max(1.0, textArea().width() - kCursorWidth));
        line.setPosition({0, y + metrics.ascent() - line.ascent()});
        y += metrics.height();
    }
    layout_->endLayout();
    return *layout_;
}

QSizeF TextInput::contentSize() const {
    return QSizeF(layout().boundingRect().width(), layout().lineCount() * QFontMetricsF(font_).height())
        .grownBy(insets_);
}

QPointF TextInput::layoutOrigin() const {
    const double centred = multiline_ ? 0 : std::round((textArea().height() - QFontMetricsF(font_).height()) / 2);
    return textArea().topLeft() + QPointF(0, centred) - scroll_;
}

QRectF TextInput::cursorRect() const {
    const int position = cursor_ + static_cast<int>(composition_.size());
    const QTextLine line = layout().lineForTextPosition(position);
    const double height = QFontMetricsF(font_).height();
    const QPointF top = line.isValid() ? QPointF(line.cursorToX(position), line.lineNumber() * height) : QPointF();
    return {layoutOrigin() + top, QSizeF(kCursorWidth, height)};
}

int TextInput::positionAt(QPointF point) const {
    point -= layoutOrigin();
    const double line = std::clamp(point.y() / QFontMetricsF(font_).height(), 0.0, layout().lineCount() - 1.0);
    return layout().lineAt(static_cast<int>(line)).xToCursor(point.x());
}

TextRange TextInput::selectedRange() const {
    return between(anchor_, cursor_);
}

void TextInput::setSelectedRange(TextRange range) {
    const int start = std::clamp(range.location, 0, static_cast<int>(text_.size()));
    select(start, start + std::clamp(range.length, 0, static_cast<int>(text_.size())));
}

void TextInput::select(int anchor, int cursor) {
    anchor_ = std::clamp(anchor, 0, static_cast<int>(text_.size()));
    cursor_ = std::clamp(cursor, 0, static_cast<int>(text_.size()));
    setNeedsDisplay();
    if (!isEditing())
        return;
    const QRectF area = textArea();
    const QRectF caret = cursorRect();
    if (multiline_)
        scroll_.ry() += std::min(caret.top() - area.top(), std::max(0.0, caret.bottom() - area.bottom()));
    else
        scroll_.rx() += std::min(caret.left() - area.left(), std::max(0.0, caret.right() - area.right()));
    const QSizeF excess = (contentSize() + QSizeF(kCursorWidth, 0) - size()).expandedTo({0, 0});
    scroll_ = {std::min(scroll_.x(), excess.width()), std::min(scroll_.y(), excess.height())};
}

void TextInput::replaceRange(TextRange range, const QString& replacement) {
    const auto self = retained(this);
    const int start = std::clamp(range.location, 0, static_cast<int>(text_.size()));
    text_.replace(start, std::max(0, range.length), replacement);
    composition_.clear();
    textLooksChanged();
    const int end = start + static_cast<int>(replacement.size());
    select(end, end);
    stateDidChange();
    delegate_.notify(&TextDelegate::textDidChange, *this);
    edited();
}

void TextInput::deleteBackward() {
    if (anchor_ != cursor_)
        replaceRange(selectedRange(), {});
    else if (cursor_ > 0)
        replaceRange(between(layout().previousCursorPosition(cursor_), cursor_), {});
}

void TextInput::propose(TextRange range, QString replacement) {
    replacement.remove('\r');
    if (!multiline_)
        replacement.replace('\n', ' ');
    const TextRange selectionBefore = selectedRange();
    if (const auto delegate = delegate_.lock(); delegate && !delegate->textShouldChange(*this, range, replacement))
        return;
    replaceRange(selectedRange() == selectionBefore ? range : selectedRange(), replacement);
}

void TextInput::erase(int towards) {
    const TextRange range = anchor_ != cursor_ ? selectedRange() : between(cursor_, towards);
    if (range.length > 0)
        propose(range, {});
}

std::optional<int> TextInput::cursorTarget(const QKeyEvent& key) const {
    const auto step = key.modifiers() & Qt::ControlModifier ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    const bool collapses = anchor_ != cursor_ && !(key.modifiers() & Qt::ShiftModifier);
    const QRectF caret = cursorRect();
    constexpr double kFar = 1e6;
    switch (key.key()) {
    case Qt::Key_Left: return collapses ? selectedRange().location : layout().previousCursorPosition(cursor_, step);
    case Qt::Key_Right: return collapses ? selectedRange().end() : layout().nextCursorPosition(cursor_, step);
    case Qt::Key_Up: return positionAt({caret.left(), caret.center().y() - caret.height()});
    case Qt::Key_Down: return positionAt({caret.left(), caret.center().y() + caret.height()});
    case Qt::Key_Home: return positionAt({-kFar, caret.center().y()});
    case Qt::Key_End: return positionAt({kFar, caret.center().y()});
    default: return std::nullopt;
    }
}

bool TextInput::keyPressed(const QKeyEvent& key) {
    const QString selected = text_.mid(selectedRange().location, selectedRange().length);
    const bool control = key.modifiers() == Qt::ControlModifier;
    if (const auto target = cursorTarget(key)) {
        select(key.modifiers() & Qt::ShiftModifier ? anchor_ : *target, *target);
    } else if (key.key() == Qt::Key_Backspace) {
        erase(layout().previousCursorPosition(cursor_, control ? QTextLayout::SkipWords : QTextLayout::SkipCharacters));
    } else if (key.key() == Qt::Key_Delete) {
        erase(layout().nextCursorPosition(cursor_));
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        multiline_ ? propose(selectedRange(), "\n") : delegate_.notify(&TextDelegate::textDidReturn, *this);
    } else if (key.key() == Qt::Key_Escape) {
        resignFirstResponder();
    } else if (control && key.key() == Qt::Key_A) {
        select(0, static_cast<int>(text_.size()));
    } else if (control && (key.key() == Qt::Key_C || key.key() == Qt::Key_X) && !selected.isEmpty()) {
        pasteboard::setText(selected);
        if (key.key() == Qt::Key_X)
            erase(cursor_);
    } else if (control && key.key() == Qt::Key_V) {
        propose(selectedRange(), pasteboard::text());
    } else if (!control && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control) {
        propose(selectedRange(), key.text());
    } else {
        return false;
    }
    return true;
}

void TextInput::inputMethodEvent(const QInputMethodEvent& event) {
    const bool replaces = event.replacementLength() > 0;
    const bool composesOverSelection = !event.preeditString().isEmpty() && anchor_ != cursor_;
    if (replaces || composesOverSelection || !event.commitString().isEmpty()) {
        propose(replaces ? TextRange{cursor_ + event.replacementStart(), event.replacementLength()} : selectedRange(),
                event.commitString());
    }
    composition_ = event.preeditString();
    textLooksChanged();
    select(anchor_, cursor_);
}

QVariant TextInput::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle: return cursorRect();
    case Qt::ImFont: return font_;
    case Qt::ImSurroundingText: return text_;
    case Qt::ImCursorPosition: return cursor_;
    case Qt::ImAnchorPosition: return anchor_;
    case Qt::ImCurrentSelection: return text_.mid(selectedRange().location, selectedRange().length);
    default: return {};
    }
}

bool TextInput::becomeFirstResponder() {
    if (isEditing())
        return true;
    const auto self = retained(this);
    if (!canBecomeFirstResponder() || (delegate_ && !delegate_->textShouldBeginEditing(*this)))
        return false;
    handingOver = true;
    const bool became = View::becomeFirstResponder();
    handingOver = false;
    if (became) {
        select(anchor_, cursor_);
        stateDidChange();
        reloadInputViews();
        delegate_.notify(&TextDelegate::textDidBeginEditing, *this);
    }
    return became;
}

bool TextInput::resignFirstResponder() {
    if (!isEditing())
        return true;
    const auto self = retained(this);
    if (delegate_ && !delegate_->textShouldEndEditing(*this))
        return false;
    View::resignFirstResponder();
    composition_.clear();
    scroll_.setX(0);
    textLooksChanged();
    stateDidChange();
    if (!handingOver)
        keyboard::hide();
    delegate_.notify(&TextDelegate::textDidEndEditing, *this);
    return true;
}

void TextInput::reloadInputViews() {
    if (isEditing() && window())
        keyboard::show(*window(), accessoryView_, inputView_);
}

void TextInput::touchesBegan(const Touches& touches) {
    const int position = positionAt(touches.front()->location(this));
    if (touches.front()->tapCount > 1)
        setSelectedRange(wordAround(text_, position));
    else
        select(position, position);
}

void TextInput::touchesMoved(const Touches& touches) {
    if (isEditing() && touches.front()->tapCount == 0)
        select(anchor_, positionAt(touches.front()->location(this)));
}

void TextInput::touchesEnded(const Touches&) {
    becomeFirstResponder();
}

bool TextInput::scrollWheel(QPointF distance) {
    const double excess = contentSize().height() - height();
    if (!multiline_ || excess <= 0)
        return false;
    scroll_.setY(std::clamp(scroll_.y() - distance.y(), 0.0, excess));
    setNeedsDisplay();
    return true;
}

// The cursor does not blink, so that a window that waits for typing is idle.
void TextInput::draw(QPainter& painter, const QRectF& bounds) {
    const QRectF area = textArea();
    painter.setClipRect(QRectF(area.left(), bounds.top(), area.width(), bounds.height()), Qt::IntersectClip);
    if (text_.isEmpty() && composition_.isEmpty()) {
        painter.setFont(font_);
        painter.setPen(placeholderColor_);
        painter.drawText(area, alignment_.toInt() | (multiline_ ? int{Qt::TextWordWrap} : int{Qt::AlignVCenter}),
                         placeholder_);
    }

    QTextLayout::FormatRange marked{selectedRange().location, selectedRange().length, {}};
    if (composition_.isEmpty()) {
        marked.format.setBackground(palette::kAccent);
        marked.format.setForeground(palette::kOnAccent);
    } else {
        marked = {cursor_, static_cast<int>(composition_.size()), {}};
        marked.format.setBackground(palette::kPressed);
        marked.format.setForeground(palette::kText);
    }
    painter.setPen(color_);
    layout().draw(&painter, layoutOrigin(),
                  isEditing() && marked.length > 0 ? QList{marked} : QList<QTextLayout::FormatRange>());
    if (isEditing() && anchor_ == cursor_)
        painter.fillRect(cursorRect(), palette::kAccent);
}

}  // namespace ui
