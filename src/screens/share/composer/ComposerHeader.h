#pragma once

#include "screens/share/composer/MessageInput.h"

class RVKPlaceHolderTextView;
class RVKShareImagesView;

namespace share {

class PositionRow;
struct Message;

/// The upper part of the composer: the attachments, the text, the position and the row of tools.
class ComposerHeader : public ui::View {
public:
    static constexpr double kHeight = 460;

    explicit ComposerHeader(double width);

    /// What is the same for every account: the text, the brand topic and the position.
    Message message() const;
    /// The dots on the @ and # buttons.
    void showMarkers(bool hasMentions, bool hasTopics);

    RVKShareImagesView& shareImagesView() const { return *shareImagesView_; }
    MessageInput& input() const { return *input_; }

    base::Signal<> atButtonClicked;
    base::Signal<> toppicButtonClicked;

private:
    void buildTextArea();
    void buildToolBar();
    /// Its right edge is at `right`. It gets its picture from the caller.
    std::shared_ptr<ui::Button> addTool(double right, std::function<void()> action);
    void setIsGlimmoraTopicChecked(bool checked);
    void showKeyboardButtons(MessageInput::Keyboard keyboard);

    std::shared_ptr<RVKShareImagesView> shareImagesView_;
    std::shared_ptr<RVKPlaceHolderTextView> textView_;
    std::shared_ptr<MessageInput> input_;
    std::shared_ptr<PositionRow> positionRow_;
    std::shared_ptr<ui::Label> textLengthLabel_;
    std::shared_ptr<ui::Button> glimmoraTopicButton_;
    /// Null unless the language is Chinese.
    std::shared_ptr<ui::Button> expressionButton_;
    std::shared_ptr<ui::Button> emotionButton_;
    std::shared_ptr<View> topicDot_;
    std::shared_ptr<View> atDot_;
    bool isGlimmoraTopicChecked_ = true;
};

}  // namespace share
