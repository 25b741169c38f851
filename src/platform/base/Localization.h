#pragma once

#include <QDateTime>
#include <QString>

namespace base {

/// The defaults' "AppleLanguages": the desktop's languages in its order, as tags such as "en", "en-GB", "fr",
/// "zh-Hans" and "zh-Hant". A region or script stands only where it is not the language's usual one.
QStringList preferredLanguages();
/// The first of them, as it stands; readers compare it as their own rules say.
QString preferredLanguage();
/// Whether the string tables are the Chinese ones: the first preferred language that the tables hold, English or
/// Chinese, decides, and English serves when the list names neither.
bool isChinese();
/// Tags for locale names such as "en_GB", "fr-Latn-FR" or "zh-CN", in order and without repeats; "C" is "en", and
/// names that no language answers to are left out. Never empty.
QStringList languageTags(const QStringList& localeNames);
/// The locale's two-letter country, "US" when it names none.
QString countryCode();

/// A text in the user's language; the key itself when the tables do not hold it. The tables are all the files of
/// resources/strings/LANGUAGE/, with lines like: "Cancel" = "取消";
QString localized(const QString& key);

/// Takes Unicode date patterns, such as "yyyy-MM-dd HH:mm:ss" or "EEE, MMM d h:mm a", in the user's language.
QString formatDate(const QDateTime& date, const QString& pattern);
/// Invalid when the text does not fit. Names of months and days are English.
QDateTime parseDate(const QString& text, const QString& pattern);

}  // namespace base

using base::localized;
