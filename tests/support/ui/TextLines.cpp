#include "support/ui/TextLines.h"

#include "platform/ui/Label.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <gmock/gmock.h>

namespace test {
namespace {

std::vector<qsizetype> breakOpportunities(const QString& text) {
    std::vector<qsizetype> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype place = finder.toNextBoundary(); place > 0; place = finder.toNextBoundary())
        places.push_back(place);
    return places;
}

bool isIdeographic(QChar c) {
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
}

/// The letters of a line, without its spaces and punctuation.
QString lettersOf(const QString& line) {
    QString letters;
    for (const QChar c : line) {
        if (!c.isSpace() && !c.isPunct())
            letters += c;
    }
    return letters;
}

}  // namespace

void expectWholeTextThatFits(const ui::Label& label, bool wordsMayBreak) {
    const QString text = label.text();
    const ui::Label::Shown shown = label.shown();
    QFont font = label.font();
    font.setPixelSize(shown.pixelSize);
    const auto opportunities = breakOpportunities(text);
    qsizetype at = 0;
    for (const QString& line : shown.lines) {
        const QString letters = lettersOf(line);
        EXPECT_FALSE(shown.lines.size() > 1 && letters.size() == 1 && isIdeographic(letters[0]))
            << "a character left alone: " << shown.lines.join(" / ").toStdString();
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), label.width() + 0.5) << line.toStdString();
        at = text.indexOf(line, at);
        ASSERT_NE(at, -1) << "not shown whole: " << line.toStdString();
        at += line.size();
        while (at < text.size() && text[at].isSpace())
            ++at;
        if (at < text.size() && !wordsMayBreak) {
            EXPECT_THAT(opportunities, testing::Contains(at)) << "breaks inside a word: " << line.toStdString();
        }
    }
    EXPECT_EQ(at, text.size()) << "not shown to the end: " << text.toStdString();
}

}  // namespace test
