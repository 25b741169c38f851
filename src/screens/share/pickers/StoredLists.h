#pragma once

#include "screens/share/pickers/Chosen.h"

#include <optional>

class RVKSharer;

/// An account's friends and hot topics: read from its network's reply, and kept with the settings.
namespace share {

std::vector<RVKUser> friendsInReply(const RVKSharer& account, const QVariantMap& reply);
std::vector<RVKTopic> topicsInReply(const RVKSharer& account, const QVariantMap& reply);

/// Nothing when none were ever stored.
std::optional<std::vector<RVKUser>> storedFriends(const RVKSharer& account);
std::optional<std::vector<RVKTopic>> storedTopics(const RVKSharer& account);

/// These save the settings and the accounts.
void storeFriends(const RVKSharer& account, const std::vector<RVKUser>& friends);
void storeTopics(const RVKSharer& account, const std::vector<RVKTopic>& topics);

}  // namespace share
