#pragma once

#include "sharekit/models/RVKTopic.h"
#include "sharekit/models/RVKUser.h"

#include <map>
#include <vector>

namespace share {

/// What the user has checked, in that order, under each account's RVKSharer::accountKey().
template <typename Item>
using Chosen = std::map<QString, std::vector<Item>>;
using ChosenFriends = Chosen<RVKUser>;
using ChosenTopics = Chosen<RVKTopic>;

}  // namespace share
