#include "platform/base/Pinyin.h"

#include <QHash>

#include <unicode/translit.h>

#include <mutex>

namespace base {
namespace {

bool isAscii(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

/// Loading ICU's rules is slow, so it is put off until a text needs them.
QString romanized(const QString& character) {
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::Transliterator>(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
    }();
    // So is each call of it, and a list of friends repeats its characters a great deal.
    static QHash<QString, QString> known;
    static std::mutex mutex;
    if (!transliterator)
        return character;

    const std::scoped_lock lock(mutex);
    QString& spelling = known[character];
    if (spelling.isEmpty()) {
        icu::UnicodeString text(reinterpret_cast<const char16_t*>(character.utf16()), int(character.size()));
        transliterator->transliterate(text);
        spelling = QString::fromUtf16(text.getBuffer(), text.length());
    }
    return spelling;
}

}  // namespace

QString pinyin(const QString& text) {
    // One character at a time, since ICU would put blanks between the syllables.
    QString spelling;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        spelling += isAscii(character) ? character : romanized(character);
    }
    return spelling.toUpper();
}

QChar pinyinSectionLetter(const QString& spelling) {
    const QChar first = spelling.isEmpty() ? QChar() : spelling.front().toUpper();
    return first >= u'A' && first <= u'Z' ? first : u'#';
}

}  // namespace base
