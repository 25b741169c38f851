#include "platform/base/NotificationCenter.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/Font.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/ui/TextLines.h"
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

TEST(Labels, BreakOnlyBetweenWordsAndShrinkUntilTheLongestWordFits) {
    struct Case {
        QString text;
        QFont font;
        QSizeF size;
        int lines;
        double smallest;
        QStringList expected;  // empty where only the rule is checked
        bool wordsMayBreak = false;
    };
    const Case cases[] = {
        // The progress overlay's centre and sub messages, and a toast.
        {"Refresh successful", ui::boldFont(36), {146, 126}, 0, 0.35, {"Refresh", "successful"}},
        {"A network error has occurred.", ui::boldFont(36), {146, 126}, 0, 0.35, {}},
        {"Login expired, please log in again!", ui::boldFont(36), {146, 126}, 0, 0.35, {}},
        {"登录已过期，请重新登录！", ui::boldFont(36), {146, 126}, 0, 0.35, {}},
        {"刷新成功", ui::boldFont(36), {146, 126}, 0, 0.35, {"刷新成功"}},
        // A short message in Chinese is one word too: it shrinks rather than breaks.
        {"已添加相册", ui::boldFont(36), {146, 126}, 0, 0.35, {"已添加相册"}},
        {"已添加文件夹", ui::boldFont(36), {146, 126}, 0, 0.35, {"已添加文件夹"}},
        // A longer one breaks, and its last character keeps company.
        {"轻点拍摄按钮，并保持相机稳定", ui::boldFont(20), {262, 60}, 0, 0.75, {"轻点拍摄按钮，并保持相机", "稳定"}},
        {"轻点拍摄按钮并保持相机稳定", ui::boldFont(20), {120, 75}, 0, 0.75, {"轻点拍摄按钮", "并保持相机", "稳定"}},
        {"Copy to Camera Roll", ui::boldFont(15), {146, 44}, 2, 0.75, {"Copy to Camera", "Roll"}},
        {"Feedback has been sent!Many thanks for your great support!", ui::boldFont(18), {270, 66}, 0, 0.75, {}},
        {"轻点拍摄按钮，并保持相机稳定", ui::boldFont(20), {120, 60}, 0, 0.75, {}},
        // A word that is too wide even at the smallest type breaks rather than sticks out.
        {"Photographically", ui::font(14), {60, 36}, 2, 0.75, {}, true},
    };
    for (const Case& c : cases) {
        ui::Label label({{}, c.size}, c.text);
        label.setFont(c.font);
        label.setNumberOfLines(c.lines);
        label.setMinimumScale(c.smallest);
        label.setAlignment(Qt::AlignHCenter);
        SCOPED_TRACE(c.text.toStdString());
        test::expectWholeTextThatFits(label, c.wordsMayBreak);
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(label.shown().lines, c.expected);
        }
    }
}

TEST(Labels, ALineThatGivesUpACharacterKeepsItsPlaceInTheAlignment) {
    // Columns with ink, for each run of rows with ink.
    const auto inkedColumns = [](const QImage& picture) {
        std::vector<std::pair<int, int>> lines;
        bool inLine = false;
        for (int y = 0; y < picture.height(); ++y) {
            int left = picture.width();
            int right = -1;
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) > 64) {
                    left = std::min(left, x);
                    right = x;
                }
            }
            if (right < 0) {
                inLine = false;
                continue;
            }
            if (!std::exchange(inLine, true))
                lines.emplace_back(left, right);
            lines.back() = {std::min(lines.back().first, left), std::max(lines.back().second, right)};
        }
        return lines;
    };
    for (const auto& [alignment, share] :
         {std::pair{Qt::AlignLeft, 0.0}, {Qt::AlignHCenter, 0.5}, {Qt::AlignRight, 1.0}}) {
        ui::Label label({0, 0, 275, 60}, "轻点拍摄按钮，并保持相机稳定");
        label.setFont(ui::boldFont(20));
        label.setNumberOfLines(0);
        label.setAlignment(alignment);
        // The first line would end in "稳" and leave "定" alone; it is set narrower so that "稳" moves down.
        ASSERT_EQ(label.shown().lines, QStringList({"轻点拍摄按钮，并保持相机", "稳定"}));
        const QImage picture = label.snapshot();
        const auto lines = inkedColumns(picture);
        ASSERT_EQ(lines.size(), 2u);
        for (const auto& [left, right] : lines) {
            const double room = picture.width() - 1 - (right - left);
            EXPECT_NEAR(left, room * share, 2) << "alignment " << alignment;
        }
    }
}

}  // namespace
