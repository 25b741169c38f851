#pragma once

#include "library/RVKUploadItem.h"
#include "screens/share/chooser/RVSNSSelectViewDelegate.h"

#include <vector>

/// The bundle's lists of networks and share targets. A list that cannot be read is empty.
namespace share {

/// New accounts that are not logged in and carry their icons, one for each network of a list.
using Networks = std::vector<std::shared_ptr<RVKSharer>>;

/// Those that can be added, in the order that suits the user's language.
Networks addableNetworks();
/// Those that are suggested while there is no account.
Networks defaultNetworks(bool forVideo);
Networks photoSupportedArray();
Networks videoSupportedArray();

bool isPhotoSupported(const RVKSharer& account);
bool isVideoSupported(const RVKSharer& account);

using UploadItems = std::vector<std::shared_ptr<RVKUploadItem>>;
enum MediaKinds : int { kHasPhotos = 1, kHasVideos = 2 };

/// The MediaKinds among the items. Whatever is not a photo counts as a video.
int mediaTpyeSuppoted(const UploadItems& items);
/// Why the account's network cannot take the items, in the user's words; empty when it can.
QString refusalOf(const RVKSharer& account, const UploadItems& items);

struct TargetEntry {
    Target target;
    QString name;  ///< A key of the string tables.
    QString iconName;
};

/// In the order of the chooser's grid.
std::vector<TargetEntry> chooserTargets();

}  // namespace share
