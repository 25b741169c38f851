#include "screens/share/composer/MessageInput.h"

#include "platform/device/Usage.h"

namespace share {
namespace {

constexpr double kToolBarHeight = 55;

}  // namespace

MessageInput::MessageInput(std::shared_ptr<ui::TextInput> textView, double keyboardWidth)
    : textView_(std::move(textView)), customEmotionsView_(std::make_shared<RVCustomEmotionsView>(
                                          keyboardWidth, RVCustomEmotionsView::bundledEmotions())),
      usefulExpressionsView_(std::make_shared<RVKUsefulExpressionsView>(keyboardWidth)) {
    customEmotionsView_->setDelegate(this);
    usefulExpressionsView_->setDelegate(this);
    const auto toolBar = std::make_shared<RVKKeyboardToolBar>(RVKKeyboardToolBar::Type::Done, kToolBarHeight);
    toolBar->setBarDelegate(this);
    textView_->setInputAccessoryView(toolBar);
    textView_->setDelegate(this);
}

void MessageInput::toggle(Keyboard keyboard) {
    device::logEvent(keyboard == Keyboard::Phrases ? "Share_ExpressionButtonClick" : "Share_EmotionButtonClick");
    use(keyboard == keyboard_ ? Keyboard::System : keyboard);
    if (textView_->isEditing())
        textView_->reloadInputViews();
    else
        textView_->becomeFirstResponder();
}

void MessageInput::use(Keyboard keyboard) {
    keyboard_ = keyboard;
    switch (keyboard) {
    case Keyboard::System: textView_->setInputView(nullptr); break;
    case Keyboard::Emoticons: textView_->setInputView(customEmotionsView_); break;
    case Keyboard::Phrases: textView_->setInputView(usefulExpressionsView_); break;
    }
    keyboardChanged(keyboard);
}

bool MessageInput::textShouldChange(ui::TextInput&, ui::TextRange range, const QString& replacement) {
    // A real keyboard also deletes forwards, which must spare what stands before the cursor.
    if (replacement.isEmpty() && range.end() == textView_->selectedRange().location)
        deleteCustomString();
    return true;
}

void MessageInput::textDidChange(ui::TextInput&) {
    emotionsArray_.removeIf([this](const QString& emotion) { return !textView_->text().contains(emotion); });
}

void MessageInput::didClickEmotion(const RVKEmotionsModel& emotion) {
    if (!emotionsArray_.contains(emotion.content))
        emotionsArray_ << emotion.content;
    textView_->insertText(emotion.content);
}

void MessageInput::deleteString() {
    deleteCustomString();
    textView_->deleteBackward();
}

void MessageInput::deleteCustomString() {
    const ui::TextRange cursor = textView_->selectedRange();
    if (cursor.length > 0)
        return;
    const QString before = textView_->text().left(cursor.location);
    int longest = 0;
    for (const QString& emotion : std::as_const(emotionsArray_)) {
        if (before.endsWith(emotion))
            longest = std::max(longest, int(emotion.size()));
    }
    textView_->setSelectedRange({cursor.location - longest, longest});
}

}  // namespace share
