#include "platform/base/Localization.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <optional>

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

std::optional<QString> languageTag(const QString& name) {
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return name == "C" || name == "POSIX" ? std::optional<QString>("en") : std::nullopt;
    // Chinese is named by its script alone, whatever the region.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? "zh-Hant" : "zh-Hans";
    const QLocale usual(locale.language());
    QString tag = QLocale::languageToCode(locale.language());
    if (locale.script() != usual.script())
        tag += '-' + QLocale::scriptToCode(locale.script());
    if (locale.territory() != usual.territory())
        tag += '-' + QLocale::territoryToCode(locale.territory());
    return tag;
}

}  // namespace

QStringList languageTags(const QStringList& localeNames) {
    QStringList tags;
    for (const QString& name : localeNames) {
        if (const auto tag = languageTag(name); tag && !tags.contains(*tag))
            tags.push_back(*tag);
    }
    return tags.isEmpty() ? QStringList{"en"} : tags;
}

QStringList preferredLanguages() {
    return UserDefaults::standard().value("AppleLanguages").toStringList();
}

QString preferredLanguage() {
    return preferredLanguages().value(0);
}

bool isChinese() {
    for (const QString& language : preferredLanguages()) {
        if (language.startsWith("zh", Qt::CaseInsensitive))
            return true;
        if (language.startsWith("en", Qt::CaseInsensitive))
            return false;
    }
    return false;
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
