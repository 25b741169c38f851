#include "platform/base/Localization.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace base {
namespace {

using Table = QHash<QString, QString>;

QString unescaped(const QString& text) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '\\';
        i += escape;
        result += escape && text[i] == 'n' ? QChar('\n') : text[i];
    }
    return result;
}

Table readTables(const QString& language) {
    static const QRegularExpression line(R"re(^"((?:[^"\\]|\\.)*)"\s*=\s*"((?:[^"\\]|\\.)*)";)re",
                                         QRegularExpression::MultilineOption);
    Table table;
    for (const QFileInfo& file : QDir(bundlePath("strings/" + language)).entryInfoList({"*.strings"})) {
        const QString text = QString::fromUtf8(readFile(file.filePath()).value_or(QByteArray()));
        for (const auto& match : line.globalMatch(text))
            table.insert(unescaped(match.captured(1)), unescaped(match.captured(2)));
    }
    return table;
}

/// Qt's patterns differ from Unicode's in the weekday, the half of the day and fractions of a second.
QString qtPattern(const QString& pattern) {
    QStringList pieces = pattern.split('\'');
    for (qsizetype unquoted = 0; unquoted < pieces.size(); unquoted += 2)
        pieces[unquoted].replace('E', 'd').replace('a', "AP").replace('S', 'z');
    return pieces.join('\'');
}

}  // namespace

QString preferredLanguage() {
    const QString first = UserDefaults::standard().value("AppleLanguages").toStringList().value(0);
    return first.startsWith("zh") ? QStringLiteral("zh-Hans") : QStringLiteral("en");
}

bool isChinese() {
    return preferredLanguage() != "en";
}

QString countryCode() {
    const QString country = QLocale::system().name().section('_', 1);
    return country.isEmpty() ? QStringLiteral("US") : country;
}

QString localized(const QString& key) {
    static const Table english = readTables("en");
    if (isChinese()) {
        static const Table chinese = readTables("zh-Hans");
        if (const auto found = chinese.constFind(key); found != chinese.cend())
            return *found;
    }
    return english.value(key, key);
}

QString formatDate(const QDateTime& date, const QString& pattern) {
    // Qt counts "h" to twelve only in a pattern that has the half of the day, so one is added and cut off again.
    const QLocale locale(isChinese() ? QLocale::Chinese : QLocale::English);
    return locale.toString(date, qtPattern(pattern) + "\nAP").section('\n', 0, -2);
}

QDateTime parseDate(const QString& text, const QString& pattern) {
    return QLocale::c().toDateTime(text, qtPattern(pattern));
}

}  // namespace base
