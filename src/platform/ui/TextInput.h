#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"

class QTextLayout;

namespace ui {

class TextInput;

/// In UTF-16 units.
struct TextRange {
    int location = 0;
    int length = 0;

    int end() const { return location + length; }
    bool operator==(const TextRange&) const = default;
};

class TextDelegate {
public:
    virtual ~TextDelegate() = default;

    virtual bool textShouldBeginEditing(TextInput&) { return true; }
    virtual void textDidBeginEditing(TextInput&) {}
    virtual bool textShouldEndEditing(TextInput&) { return true; }
    virtual void textDidEndEditing(TextInput&) {}
    /// Asked before each edit by the user. If it moves the selection and agrees, the edit applies to that selection.
    virtual bool textShouldChange(TextInput&, TextRange, const QString& /*replacement*/) { return true; }
    /// After an edit, but not after setText().
    virtual void textDidChange(TextInput&) {}
    /// The return key in a text field.
    virtual void textDidReturn(TextInput&) {}
};

/// Text that the user edits with the real keyboard, input method, mouse and clipboard: see TextField and TextView.
class TextInput : public View {
public:
    ~TextInput() override;

    void setDelegate(Weak<TextDelegate> delegate) { delegate_ = std::move(delegate); }
    /// After each edit, like the delegate.
    base::Signal<> edited;

    const QString& text() const { return text_; }
    /// Leaves the cursor at the end.
    void setText(const QString& text);
    const QString& placeholder() const { return placeholder_; }
    void setPlaceholder(const QString& placeholder);
    const QFont& font() const { return font_; }
    void setFont(const QFont& font);
    void setTextColor(const QColor& color);
    void setPlaceholderColor(const QColor& color);
    void setAlignment(Qt::Alignment alignment);
    /// Between the bounds and the text.
    void setInsets(const QMarginsF& insets);
    void setEditable(bool editable) { editable_ = editable; }
    /// What the text needs at the present width, with the insets.
    QSizeF contentSize() const;

    TextRange selectedRange() const;
    void setSelectedRange(TextRange range);
    /// Edits made for a custom keyboard. The delegate hears of them but is not asked.
    void replaceRange(TextRange range, const QString& replacement);
    void insertText(const QString& text) { replaceRange(selectedRange(), text); }
    void deleteBackward();

    /// Shown in the keyboard panel while editing. A change shows at the next reloadInputViews().
    void setInputAccessoryView(std::shared_ptr<View> view) { accessoryView_ = std::move(view); }
    const std::shared_ptr<View>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }
    void reloadInputViews();

    bool isEditing() const { return isFirstResponder(); }
    bool canBecomeFirstResponder() const override { return editable_ && window(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool acceptsTextInput() const override { return true; }
    bool keyPressed(const QKeyEvent& key) override;
    void inputMethodEvent(const QInputMethodEvent& event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches&) override {}
    bool allowsGesture(const GestureRecognizer&) const override { return !isEditing(); }
    bool scrollWheel(QPointF distance) override;

protected:
    TextInput(const QRectF& frame, bool multiline);

    void draw(QPainter& painter, const QRectF& bounds) override;
    void boundsDidChange(const QRectF&) override { textLooksChanged(); }
    /// After any change of the text, and when editing begins or ends.
    virtual void stateDidChange() {}

private:
    QRectF textArea() const { return bounds().marginsRemoved(insets_); }
    const QTextLayout& layout() const;
    QPointF layoutOrigin() const;
    QRectF cursorRect() const;
    int positionAt(QPointF point) const;
    void textLooksChanged();
    void select(int anchor, int cursor);
    /// An edit by the user, which the delegate may refuse.
    void propose(TextRange range, QString replacement);
    void erase(int towards);
    std::optional<int> cursorTarget(const QKeyEvent& key) const;

    Weak<TextDelegate> delegate_;
    bool multiline_;
    bool editable_ = true;
    QString text_;
    /// What the input method is still composing, at the cursor.
    QString composition_;
    QString placeholder_;
    QFont font_;
    QColor color_;
    QColor placeholderColor_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QMarginsF insets_;
    int anchor_ = 0;
    int cursor_ = 0;
    QPointF scroll_;
    mutable std::unique_ptr<QTextLayout> layout_;
    std::shared_ptr<View> accessoryView_;
    std::shared_ptr<View> inputView_;
};

/// Several lines, wrapped, from the top. The wheel scrolls them.
class TextView : public TextInput {
public:
    explicit TextView(const QRectF& frame = {});
};

}  // namespace ui
