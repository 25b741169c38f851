#pragma once

#include <QString>

namespace base {

/// The text in upper-case Latin letters: Chinese characters spelled in pinyin without tones or blanks between them,
/// and accents dropped. Whatever has no such spelling stays.
QString pinyin(const QString& text);

/// The letter under which an index files that spelling: 'A' to 'Z', or '#'.
QChar pinyinSectionLetter(const QString& spelling);

}  // namespace base
