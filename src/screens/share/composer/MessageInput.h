#pragma once

#include "platform/ui/TextInput.h"
#include "screens/share/composer/keyboards/RVCustomEmotionsView.h"
#include "screens/share/composer/keyboards/RVKUsefulExpressionsView.h"
#include "screens/share/widgets/RVKKeyboardToolBar.h"

namespace share {

/// Feeds the message's text view from the real keyboard and the two custom ones. An emoticon that was inserted is
/// deleted in one piece.
class MessageInput : public base::Object,
                     public ui::TextDelegate,
                     public RVKKeyboardToolBarDelegate,
                     public RVKCustomEmotionsViewDlegate,
                     public RVKUsefulExpressionsViewDelegate {
public:
    enum class Keyboard { System, Emoticons, Phrases };

    MessageInput(std::shared_ptr<ui::TextInput> textView, double keyboardWidth);

    /// Begins editing with that keyboard, or goes back to the system's if it is on show already.
    void toggle(Keyboard keyboard);
    void refreshExpressions() { usefulExpressionsView_->refreshArray(); }

    /// It is the system's again whenever editing ends.
    base::Signal<Keyboard> keyboardChanged;
    /// The edit key of the phrases keyboard.
    base::Signal<> wantsPhrasesEditor;

private:
    bool textShouldChange(ui::TextInput&, ui::TextRange range, const QString& replacement) override;
    void textDidChange(ui::TextInput&) override;
    void textDidEndEditing(ui::TextInput&) override { use(Keyboard::System); }
    void rvkKeyboardToolBarDoneButtonClicked(RVKKeyboardToolBar&) override { textView_->resignFirstResponder(); }
    void didClickEmotion(const RVKEmotionsModel& emotion) override;
    void didClickDeleteBtn() override { deleteString(); }
    void usefulExpressionsViewDidSelectedExpression(const QString& phrase) override { textView_->insertText(phrase); }
    void usefulExpressionsViewDidTappedDeleteBtn() override { deleteString(); }
    void usefulExpressionsViewDidTappedEditBtn() override { wantsPhrasesEditor(); }

    void use(Keyboard keyboard);
    void deleteString();
    /// Selects the longest inserted emoticon that ends at the cursor.
    void deleteCustomString();

    std::shared_ptr<ui::TextInput> textView_;
    std::shared_ptr<RVCustomEmotionsView> customEmotionsView_;
    std::shared_ptr<RVKUsefulExpressionsView> usefulExpressionsView_;
    Keyboard keyboard_ = Keyboard::System;
    /// Those that were inserted and are still in the text.
    QStringList emotionsArray_;
};

}  // namespace share
