#include "platform/base/NotificationCenter.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/Font.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextField.h"
#include "support/ui/UiTest.h"

#include <QInputMethodEvent>
#include <QPainter>

namespace {

using Typing = test::UiTest;

TEST_F(Typing, EditsByKeysClipboardAndInputMethod) {
    const auto view = stage().add<ui::TextView>(QRectF(0, 60, 300, 100));
    stage().add<ui::SearchBar>()->field().setPlaceholder("Search");
    tap(*view);
    type("one\ntwo😀");
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Home, Qt::ShiftModifier);
    pressKey(Qt::Key_X, Qt::ControlModifier);
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view->text(), "twoone\n");

    view->inputMethodEvent(QInputMethodEvent("zhang", {}));
    screenshot("ui-text");
    EXPECT_EQ(view->text(), "twoone\n");
    QInputMethodEvent commit;
    commit.setCommitString("张");
    view->inputMethodEvent(commit);
    EXPECT_EQ(view->text(), "two张one\n");
}

TEST_F(Typing, ADelegateMayRefuseOrWidenAnEdit) {
    struct Rules : base::Object, ui::TextDelegate {
        bool textShouldChange(ui::TextInput& input, ui::TextRange range, const QString& replacement) override {
            if (replacement.isEmpty() && input.text().left(range.end()).endsWith("[ok]"))
                input.setSelectedRange({range.end() - 4, 4});
            return replacement != "!";
        }
    } rules;
    const auto field = stage().add<ui::TextField>(QRectF(0, 0, 300, 30));
    field->setDelegate(&rules);
    field->becomeFirstResponder();
    type("a![ok]");
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "a");
}

TEST_F(Typing, ThePanelStaysBetweenFieldsAndGoesWithTheLast) {
    QStringList heard;
    base::Object observer;
    base::notifications().addObserver(&observer, ui::keyboard::kWillShow, [&](const base::Notification& note) {
        heard << QString::number(stage().mapFrom(nullptr, note.userInfo[ui::keyboard::kFrameEndKey].toRectF()).top());
    });
    base::notifications().addObserver(&observer, ui::keyboard::kWillHide, [&] { heard << "hide"; });
    base::notifications().addObserver(&observer, ui::keyboard::kDidShow, [&] { heard << "shown"; });
    base::notifications().addObserver(&observer, ui::keyboard::kDidHide, [&] { heard << "hidden"; });
    const auto first = stage().add<ui::TextField>();
    const auto second = stage().add<ui::TextField>();
    first->setInputAccessoryView(std::make_shared<ui::View>(QRectF(0, 0, 0, 40)));
    first->setInputView(std::make_shared<ui::View>(QRectF(0, 0, 0, 200)));

    first->becomeFirstResponder();
    second->becomeFirstResponder();
    second->removeFromSuperview();
    wait();
    EXPECT_EQ(heard.join(' '), "528 768 hide hidden");
    EXPECT_EQ(ui::Responder::firstResponder(), nullptr);
}

/// How much ink a text leaves, in the sum of its coverage.
double inkOf(const QString& text, const QFont& font) {
    QImage picture(200, 40, QImage::Format_Grayscale8);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
    painter.end();
    double ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (const uchar level : std::span(picture.constScanLine(y), picture.width()))
            ink += level;
    }
    return ink / 255;
}

TEST(Fonts, BoldChineseIsBolderThanPlainInEitherLanguage) {
    for (const QString language : {"en", "zh-Hans"}) {
        base::UserDefaults::standard().setValue("AppleLanguages", QStringList{language});
        EXPECT_GT(inkOf("Facebook", ui::boldFont(16)), 1.1 * inkOf("Facebook", ui::font(16))) << language.toStdString();
    }
    EXPECT_GT(inkOf("新浪微博", ui::boldFont(16)), 1.2 * inkOf("新浪微博", ui::font(16)));
}

}  // namespace
