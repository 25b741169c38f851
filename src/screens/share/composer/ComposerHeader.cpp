#include "screens/share/composer/ComposerHeader.h"

#include "common/DeviceInfo.h"
#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "screens/share/composer/PositionRow.h"
#include "screens/share/composer/RVKPlaceHolderTextView.h"
#include "screens/share/composer/attachments/RVKShareImagesView.h"

namespace share {
namespace {

using Keyboard = MessageInput::Keyboard;

constexpr double kMargin = 10;
/// Of the dashed rule between the position and the tools.
constexpr double kRuleY = ComposerHeader::kHeight - 50;
constexpr double kToolsCenterY = kRuleY + 25;
constexpr QSizeF kToolSize{40, 53};
constexpr QColor kTitleRuleColor{203, 130, 130};

std::shared_ptr<ui::View> addMarker(ui::Button& button) {
    const auto dot = button.add<ui::ImageView>(QRectF(button.width() - 11, 5, 10, 10), rvImageNamed("AtNumber.png"));
    dot->setHidden(true);
    return dot;
}

}  // namespace

ComposerHeader::ComposerHeader(double width) : View({0, 0, width, kHeight}) {
    buildTextArea();
    input_ = std::make_shared<MessageInput>(textView_, width);
    input_->keyboardChanged.connect(this, [this](Keyboard keyboard) { showKeyboardButtons(keyboard); });
    buildToolBar();
}

void ComposerHeader::buildTextArea() {
    const auto paper =
        add<ui::ImageView>(QRectF(7, 5, width() - 14, kHeight), rvImageNamed("wordMultiBg.png").stretchable(50, 50));
    paper->add<View>(paper->bounds())->setBackgroundPattern(rvImageNamed("WordBGTexture.png"));
    for (const double y : {10, 13})
        paper->add<View>(QRectF(0.5, y, paper->width() - 1, 1))->setBackgroundColor(kTitleRuleColor);

    shareImagesView_ = add<RVKShareImagesView>(QRectF(kMargin, 28, 150, 150));
    positionRow_ = add<PositionRow>(QRectF(0, kRuleY - PositionRow::kHeight, width(), PositionRow::kHeight));
    const QRectF textFrame(QPointF(shareImagesView_->frame().right(), 20),
                           QPointF(width() - kMargin, positionRow_->frame().top()));
    textView_ = add<RVKPlaceHolderTextView>(textFrame, ui::font(16), localized("Write something here…"));
    add<ui::ImageView>(QRectF(kMargin, kRuleY - 0.5, width() - 2 * kMargin, 1), rvImageNamed("brokenline.png"));

    textLengthLabel_ = add<ui::Label>(QRectF(paper->frame().right() - 45, kRuleY - 23.5, 40, 20));
    textLengthLabel_->setFont(ui::font(14));
    textLengthLabel_->setAlignment(Qt::AlignRight);
    textView_->edited.connect(this, [this] {
        const qsizetype length = textView_->text().size();
        textLengthLabel_->setText(length > 0 ? QString::number(length) : QString());
    });
}

void ComposerHeader::buildToolBar() {
    glimmoraTopicButton_ = add<ui::Button>(QRectF(kMargin, kToolsCenterY - 20, 110, 40));
    glimmoraTopicButton_->setExclusiveTouch(true);
    glimmoraTopicButton_->onTap(this, [this] { setIsGlimmoraTopicChecked(!isGlimmoraTopicChecked_); });
    setIsGlimmoraTopicChecked(true);

    const double right = width() - kMargin;
    if (common::isCurrentLanguageChinese())
        expressionButton_ = addTool(right - 1, [this] { input_->toggle(Keyboard::Phrases); });
    const auto leftOf = [](const View& tool) { return tool.frame().left() - kMargin; };
    emotionButton_ = addTool(expressionButton_ ? leftOf(*expressionButton_) : right - kMargin,
                             [this] { input_->toggle(Keyboard::Emoticons); });
    showKeyboardButtons(Keyboard::System);

    const auto topicButton = addTool(leftOf(*emotionButton_), [this] { toppicButtonClicked(); });
    topicButton->setImage(rvImageNamed("PoundIcon.png"));
    topicDot_ = addMarker(*topicButton);
    const auto atButton = addTool(leftOf(*topicButton), [this] { atButtonClicked(); });
    atButton->setImage(rvImageNamed("AtIcon.png"));
    atDot_ = addMarker(*atButton);

    // The last tool also takes the touches between it and the screen's edge.
    const auto last = expressionButton_ ? expressionButton_ : emotionButton_;
    const auto rightAddedButton = add<ui::Control>(QRectF(last->frame().topRight(), QSizeF(30, kToolSize.height())));
    rightAddedButton->setExclusiveTouch(true);
    rightAddedButton->onTap(this, [last] { last->send(ui::Control::kTouchUpInside); });
}

std::shared_ptr<ui::Button> ComposerHeader::addTool(double right, std::function<void()> action) {
    auto button =
        add<ui::Button>(QRectF(QPointF(right - kToolSize.width(), kToolsCenterY - kToolSize.height() / 2), kToolSize));
    button->setExclusiveTouch(true);
    button->onTap(this, std::move(action));
    return button;
}

void ComposerHeader::setIsGlimmoraTopicChecked(bool checked) {
    isGlimmoraTopicChecked_ = checked;
    glimmoraTopicButton_->setImage(rvImageNamed(checked ? "atOn.png" : "atOff.png"));
}

void ComposerHeader::showKeyboardButtons(Keyboard keyboard) {
    const auto pictureFor = [keyboard](Keyboard own, const char* name) {
        return rvImageNamed(keyboard == own ? "RVKCustomKeyboard_KeyboardIcon.png" : name);
    };
    emotionButton_->setImage(pictureFor(Keyboard::Emoticons, "SmileIcon.png"));
    if (expressionButton_)
        expressionButton_->setImage(pictureFor(Keyboard::Phrases, "SentencesIcon.png"));
}

Message ComposerHeader::message() const {
    return {.text = textView_->text(), .hasBrandTopic = isGlimmoraTopicChecked_, .position = positionRow_->position()};
}

void ComposerHeader::showMarkers(bool hasMentions, bool hasTopics) {
    atDot_->setHidden(!hasMentions);
    topicDot_->setHidden(!hasTopics);
}

}  // namespace share
