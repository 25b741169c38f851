#pragma once

#include "screens/share/pickers/Chosen.h"
#include "screens/share/pickers/SearchIndex.h"

class RVKSharer;

namespace share {

/// What one account has to choose from, in the sections of a table. Item is RVKUser or RVKTopic. The pointers that it
/// hands out hold until the next change.
template <typename Item>
class ChooserList {
public:
    struct Section {
        QString title;
        /// Empty where the list has no index.
        QString indexTitle;
        /// Empty in the one section that stands for an empty list.
        std::vector<const Item*> rows;
    };

    ChooserList() { arrange(); }
    ChooserList(const ChooserList&) = delete;
    ChooserList& operator=(const ChooserList&) = delete;

    void setRecent(std::vector<Item> recent);
    void setItems(std::vector<Item> items);

    /// The recent ones if there are any, and then friends by their initials or topics as they came.
    const std::vector<Section>& sections() const { return sections_; }
    bool hasRecent() const { return !recent_.empty(); }
    /// Among the items alone, in their order.
    std::vector<const Item*> search(const QString& text) const;

private:
    void arrange();

    std::vector<Item> recent_;
    std::vector<Item> items_;
    std::vector<Section> sections_;
    SearchIndex index_;
};

extern template class ChooserList<RVKUser>;
extern template class ChooserList<RVKTopic>;

/// Friends are the same when their ids are, and topics when their names are.
template <typename Item>
bool isChosen(const std::vector<Item>& chosen, const Item& item);
template <typename Item>
void toggleChosen(std::vector<Item>& chosen, const Item& item);

/// The newest first.
template <typename Item>
std::vector<Item> recentOf(RVKSharer& account);
/// Puts each in turn at the front of the account's recent ones, of which five are kept. It does not save.
template <typename Item>
void rememberRecent(RVKSharer& account, const std::vector<Item>& chosen);

}  // namespace share
