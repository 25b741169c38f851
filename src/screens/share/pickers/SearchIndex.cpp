#include "screens/share/pickers/SearchIndex.h"

namespace share {
namespace {

QString folded(const QString& text) {
    QString letters = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    letters.removeIf([](QChar unit) { return unit.category() == QChar::Mark_NonSpacing; });
    return letters;
}

bool holdsInOrder(QStringView spelling, QStringView letters) {
    qsizetype next = 0;
    for (const QChar letter : letters) {
        next = spelling.indexOf(letter, next) + 1;
        if (next == 0)
            return false;
    }
    return true;
}

}  // namespace

void SearchIndex::add(const QStringList& names, const QStringList& spellings) {
    Entry entry{.foldedNames = {}, .spellings = spellings};
    for (const QString& name : names)
        entry.foldedNames.push_back(folded(name));
    entries_.push_back(std::move(entry));
}

std::vector<int> SearchIndex::matches(const QString& text) const {
    const auto containsText = [part = folded(text)](const QString& name) { return name.contains(part); };
    const auto spellsText = [letters = text.toUpper()](const QString& spelling) {
        return holdsInOrder(spelling, letters);
    };
    std::vector<int> found;
    for (int i = 0; i < std::ssize(entries_); ++i) {
        if (std::ranges::any_of(entries_[i].spellings, std::cref(spellsText)) ||
            std::ranges::any_of(entries_[i].foldedNames, std::cref(containsText)))
            found.push_back(i);
    }
    return found;
}

}  // namespace share
