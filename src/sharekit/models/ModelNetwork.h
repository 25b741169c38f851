#pragma once

#include "sharekit/ShareTypes.h"

namespace sharekit {

/// How friends and topics number their networks, also in saved files.
enum class ModelNetwork { Other = 0, Sina = 1, Twitter = 2, Tencent = 3, Kaixin = 4 };

constexpr ModelNetwork modelNetworkOf(SharerType type) {
    switch (type) {
    case SharerType::Sina: return ModelNetwork::Sina;
    case SharerType::Twitter: return ModelNetwork::Twitter;
    case SharerType::Tencent: return ModelNetwork::Tencent;
    case SharerType::Kaixin: return ModelNetwork::Kaixin;
    default: return ModelNetwork::Other;
    }
}

}  // namespace sharekit
