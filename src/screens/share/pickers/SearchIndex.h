#pragma once

#include <QStringList>

#include <vector>

namespace share {

/// Finds entries as the user types. An entry matches when one of its names contains the text, whatever the case and
/// the accents, or when one of its spellings holds the typed letters in order.
class SearchIndex {
public:
    /// The spellings are in upper case.
    void add(const QStringList& names, const QStringList& spellings);
    /// The positions at which the matching entries were added, ascending.
    std::vector<int> matches(const QString& text) const;

private:
    struct Entry {
        QStringList foldedNames;
        QStringList spellings;
    };
    std::vector<Entry> entries_;
};

}  // namespace share
