#pragma once

#include <QDateTime>
#include <QString>

namespace base {

/// "zh-Hans" or "en": the first of the defaults' "AppleLanguages", which follow the desktop's locale.
QString preferredLanguage();
bool isChinese();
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
