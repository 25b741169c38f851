#pragma once

#include "sharekit/models/RVKTopic.h"
#include "sharekit/models/RVKUser.h"

#include <optional>
#include <vector>

class RVKSharer;

/// How what the user has composed becomes the text and the parameters of one account. Lengths are UTF-16 units.
namespace share {

struct Position {
    double latitude = 0;
    double longitude = 0;
    QString address;
};

/// All that the user has composed for one account.
struct Message {
    QString text = {};
    std::vector<RVKUser> friends = {};
    std::vector<RVKTopic> topics = {};
    bool hasBrandTopic = false;
    std::optional<Position> position = {};
    int itemCount = 1;
};

/// The text, the mentions, the topics and the brand topic, within the network's limit less `reserved`. The brand topic
/// is served first, then the mentions, the text and the topics; the piece that overflows is cut and the rest dropped.
QString finalShareStringForSharer(sharekit::SharerType network, const Message& message, int reserved = 0);

/// The account's settings and the message, under the network's own names. As for a one-tap upload, an account without
/// a chosen album is marked.
QVariantMap paramsForShare(RVKSharer& account, const Message& message);

}  // namespace share
