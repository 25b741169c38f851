#include "platform/base/Files.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

// Texts are compared as they are written, escapes and all.
const QString kLiteral = R"re("(?:[^"\\]|\\.)*")re";

struct Entry {
    QString text;
    QString file;
};
using Table = std::map<QString, Entry>;

/// The texts of the project's files, by their paths from its root.
std::map<QString, QString> filesBelow(const QString& folder, const QStringList& patterns) {
    const QDir root(test::sourcePath("."));
    std::map<QString, QString> texts;
    for (QDirIterator files(root.filePath(folder), patterns, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        texts[root.relativeFilePath(path)] = QString::fromUtf8(base::readFile(path).value());
    }
    return texts;
}

/// All of a language's tables as the one that the program makes of them. Two that disagree fail the test.
Table mergedTables(const QString& language) {
    const QRegularExpression line(QString(R"(^(%1)\s*=\s*(%1);)").arg(kLiteral), QRegularExpression::MultilineOption);
    Table table;
    for (const auto& [file, text] : filesBelow("resources/strings/" + language, {"*.strings"})) {
        for (const auto& match : line.globalMatch(text)) {
            const Entry& first = table.try_emplace(match.captured(1), match.captured(2), file).first->second;
            EXPECT_TRUE(first.text == match.captured(2)) << qPrintable(
                QString("%1 has %2 already: delete its line in %3").arg(first.file, match.captured(1), file));
        }
    }
    return table;
}

/// The literals that are given to localized(), directly or as the branches of a condition.
QStringList keysIn(const QString& source) {
    static const QRegularExpression call(QString(R"re(\blocalized(\((?:%1|[^()"]++|(?1))*\)))re").arg(kLiteral));
    static const QRegularExpression key(QString(R"((?:^\(|[?:])\s*((?:%1\s*)++)(?=:|\)$))").arg(kLiteral));
    static const QRegularExpression joint(R"("\s+")");
    QStringList keys;
    for (const auto& arguments : call.globalMatch(source)) {
        for (const auto& match : key.globalMatch(arguments.captured(1)))
            keys << match.captured(1).trimmed().remove(joint);
    }
    return keys;
}

TEST(StringTables, TranslateEveryKeyOfTheSourcesInOneWay) {
    ASSERT_EQ(keysIn(R"src(localized("a (\"b\") " "c"), localized(f("no") ? "d" : "e"), g("no"))src"),
              (QStringList{R"key("a (\"b\") c")key", R"("d")", R"("e")"}));
    mergedTables("en");
    const Table chinese = mergedTables("zh-Hans");

    const QRegularExpression alreadyChinese(R"(\p{Han})");
    int keyCount = 0;
    for (const auto& [file, source] : filesBelow("src", {"*.cpp", "*.h"})) {
        for (const QString& key : keysIn(source)) {
            ++keyCount;
            EXPECT_TRUE(chinese.contains(key) || key.contains(alreadyChinese))
                << qPrintable(QString("%1 needs a line in resources/strings/zh-Hans for %2").arg(file, key));
        }
    }
    EXPECT_GT(keyCount, 0);
}

}  // namespace
