#include "screens/share/pickers/StoredLists.h"

#include "frame/RVConfiguration.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/Reply.h"

namespace share {
namespace {

using sharekit::Record;

const QString kFriendsArray = QStringLiteral("FriendsArray");

RVShareConfiguration& shareRecord() {
    return RVConfiguration::instance().shareConfiguration;
}

template <typename Item>
std::vector<Item> itemsOf(const RVKSharer& account, const Record& list) {
    std::vector<Item> items;
    for (const QVariant& record : list.toList())
        items.emplace_back(sharekit::modelNetworkOf(account.sharerType()), record.toMap());
    return items;
}

template <typename Item>
QVariantList archived(const std::vector<Item>& items) {
    QVariantList archives;
    for (const Item& item : items)
        archives.push_back(item.archive().toVariant());
    return archives;
}

template <typename Item>
std::optional<std::vector<Item>> unarchived(const QVariant& stored) {
    if (!Record(stored).isList())
        return {};
    std::vector<Item> items;
    for (const QVariant& value : stored.toList()) {
        if (const auto archive = base::Archive::fromVariant(value))
            items.push_back(Item::fromArchive(*archive));
    }
    return items;
}

Record trendsIn(const RVKSharer& account, const Record& reply) {
    switch (account.sharerType()) {
    case sharekit::SharerType::Sina: {
        const QVariantMap byDate = reply.at("trends").toMap();
        return Record(byDate.isEmpty() ? QVariant() : byDate.first());
    }
    case sharekit::SharerType::Tencent: return reply.at("data.info");
    default: return reply.at("trends");
    }
}

void save() {
    RVKShareService::shareService().saveSharers();
    RVConfiguration::instance().save();
}

}  // namespace

std::vector<RVKUser> friendsInReply(const RVKSharer& account, const QVariantMap& reply) {
    return itemsOf<RVKUser>(account, Record(reply).at("friendsList"));
}

std::vector<RVKTopic> topicsInReply(const RVKSharer& account, const QVariantMap& reply) {
    return itemsOf<RVKTopic>(account, trendsIn(account, Record(reply)));
}

std::optional<std::vector<RVKUser>> storedFriends(const RVKSharer& account) {
    return unarchived<RVKUser>(shareRecord().friendsDict.value(account.accountKey()).toMap().value(kFriendsArray));
}

std::optional<std::vector<RVKTopic>> storedTopics(const RVKSharer& account) {
    auto topics = unarchived<RVKTopic>(shareRecord().topicsDict.value(account.accountKey()));
    return topics && !topics->empty() ? topics : std::nullopt;
}

void storeFriends(const RVKSharer& account, const std::vector<RVKUser>& friends) {
    shareRecord().friendsDict[account.accountKey()] = QVariantMap{{kFriendsArray, archived(friends)}};
    save();
}

void storeTopics(const RVKSharer& account, const std::vector<RVKTopic>& topics) {
    shareRecord().topicsDict[account.accountKey()] = archived(topics);
    save();
}

}  // namespace share
