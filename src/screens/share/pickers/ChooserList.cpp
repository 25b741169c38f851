#include "screens/share/pickers/ChooserList.h"

#include "platform/base/Localization.h"
#include "platform/base/Pinyin.h"
#include "sharekit/RVKSharer.h"

namespace share {
namespace {

constexpr int kMostRecent = 5;

/// Where friends and topics differ.
template <typename Item>
struct Rules;

template <>
struct Rules<RVKUser> {
    using Section = ChooserList<RVKUser>::Section;

    static const QString& identity(const RVKUser& user) { return user.userId; }
    static QVariantList& recentEntries(RVKSharer& account) { return account.recentContactUsersArr(); }

    static void index(SearchIndex& index, const RVKUser& user) {
        index.add({user.screenName, user.remarkName}, {user.namePinyin(), user.remarkNamePinyin()});
    }

    static std::vector<Section> sections(const std::vector<const RVKUser*>& users) {
        std::map<QChar, std::vector<const RVKUser*>> byInitial;
        for (const RVKUser* user : users)
            byInitial[base::pinyinSectionLetter(user->namePinyin())].push_back(user);
        std::vector<Section> sections;
        for (auto& [initial, rows] : byInitial) {
            std::ranges::stable_sort(rows, [](auto* a, auto* b) { return userNamePinyinCompare(*a, *b) < 0; });
            sections.push_back({initial, initial, std::move(rows)});
        }
        if (sections.empty())
            sections.emplace_back();
        return sections;
    }
};

template <>
struct Rules<RVKTopic> {
    static const QString& identity(const RVKTopic& topic) { return topic.name; }
    static QVariantList& recentEntries(RVKSharer& account) { return account.recentTopicsArr(); }
    static void index(SearchIndex& index, const RVKTopic& topic) { index.add({topic.name}, {topic.namePinyin()}); }

    static std::vector<ChooserList<RVKTopic>::Section> sections(const std::vector<const RVKTopic*>& topics) {
        return {{localized("Topic List"), {}, topics}};
    }
};

template <typename Item>
auto isSameAs(const Item& item) {
    return [&item](const Item& other) { return Rules<Item>::identity(other) == Rules<Item>::identity(item); };
}

template <typename Item>
std::vector<const Item*> pointersTo(const std::vector<Item>& items) {
    std::vector<const Item*> pointers;
    pointers.reserve(items.size());
    for (const Item& item : items)
        pointers.push_back(&item);
    return pointers;
}

}  // namespace

template <typename Item>
void ChooserList<Item>::setRecent(std::vector<Item> recent) {
    recent_ = std::move(recent);
    arrange();
}

template <typename Item>
void ChooserList<Item>::setItems(std::vector<Item> items) {
    items_ = std::move(items);
    index_ = {};
    for (const Item& item : items_)
        Rules<Item>::index(index_, item);
    arrange();
}

template <typename Item>
void ChooserList<Item>::arrange() {
    sections_ = Rules<Item>::sections(pointersTo(items_));
    if (recent_.empty())
        return;
    const QString indexTitle = sections_.front().indexTitle.isEmpty() ? QString() : QStringLiteral("Ⓡ");
    sections_.insert(sections_.begin(), {localized("Recent"), indexTitle, pointersTo(recent_)});
}

template <typename Item>
std::vector<const Item*> ChooserList<Item>::search(const QString& text) const {
    std::vector<const Item*> found;
    for (const int position : index_.matches(text))
        found.push_back(&items_[position]);
    return found;
}

template <typename Item>
bool isChosen(const std::vector<Item>& chosen, const Item& item) {
    return std::ranges::any_of(chosen, isSameAs(item));
}

template <typename Item>
void toggleChosen(std::vector<Item>& chosen, const Item& item) {
    if (std::erase_if(chosen, isSameAs(item)) == 0)
        chosen.push_back(item);
}

template <typename Item>
std::vector<Item> recentOf(RVKSharer& account) {
    std::vector<Item> recent;
    for (const QVariant& entry : std::as_const(Rules<Item>::recentEntries(account)))
        recent.push_back(Item::fromDictionary(entry.toMap()));
    return recent;
}

template <typename Item>
void rememberRecent(RVKSharer& account, const std::vector<Item>& chosen) {
    QVariantList& entries = Rules<Item>::recentEntries(account);
    for (const Item& item : chosen) {
        entries.removeIf([&](const QVariant& entry) { return isSameAs(item)(Item::fromDictionary(entry.toMap())); });
        entries.prepend(item.dictionaryValue());
        if (entries.size() > kMostRecent)
            entries.removeLast();
    }
}

template class ChooserList<RVKUser>;
template bool isChosen(const std::vector<RVKUser>&, const RVKUser&);
template void toggleChosen(std::vector<RVKUser>&, const RVKUser&);
template std::vector<RVKUser> recentOf(RVKSharer&);
template void rememberRecent(RVKSharer&, const std::vector<RVKUser>&);

template class ChooserList<RVKTopic>;
template bool isChosen(const std::vector<RVKTopic>&, const RVKTopic&);
template void toggleChosen(std::vector<RVKTopic>&, const RVKTopic&);
template std::vector<RVKTopic> recentOf(RVKSharer&);
template void rememberRecent(RVKSharer&, const std::vector<RVKTopic>&);

}  // namespace share
