#pragma once

#include "screens/share/ShareLists.h"

#include <optional>

/// Why the composer does not do what was asked.
namespace share {

using Accounts = std::vector<std::shared_ptr<RVKSharer>>;

struct Refusal {
    QString title;    ///< A key of the string tables.
    QString message;  ///< In the user's language.
};

/// A network that cannot take the items, no items, or no ticked account; checked in that order.
std::optional<Refusal> refusalToSend(const Accounts& ticked, const UploadItems& items);
/// An account's options are not good enough for its network.
std::optional<Refusal> refusalOfOptions(const Accounts& ticked);
/// For the friend or the topic chooser, which only the accounts that are `supported` have.
std::optional<Refusal> refusalToChoose(bool hasAccounts, const Accounts& ticked, bool (*supported)(const RVKSharer&));

}  // namespace share
