#pragma once

#include "sharekit/ShareTypes.h"

#include <memory>

class RVKSharer;

namespace sharekit {

/// A new account that is not logged in. `className` is as in the accounts file and the bundle's lists of networks;
/// an unknown one gives null.
std::shared_ptr<RVKSharer> makeSharer(const QString& className);
std::shared_ptr<RVKSharer> makeSharer(SharerType type);

}  // namespace sharekit
