#pragma once

#include "frame/Scene.h"
#include "library/selectItem.h"

#include <QVariantMap>

class RVKUploadItem;

/// What is about to be shared, and the composer's caches. The items are not stored.
struct RVShareConfiguration {
    /// Takes the selection, and refills `shareKitItemArray` with an upload item for each entry, in order.
    void setShareItemArray(library::Selection selection);
    void cleanShareConfig() { setShareItemArray({}); }

    /// Whether photos and videos are among the items.
    bool isMixed() const;
    /// Of the items' files, in bytes.
    qint64 totalSize() const;

    /// Whoever removes an item takes it out of both lists.
    library::Selection shareItemArray;
    std::vector<std::shared_ptr<RVKUploadItem>> shareKitItemArray;
    bool isPhoto = false;  ///< Whether the selection's last item was a photo.

    RVSceneTag fromTag = RVSceneTag::None;  ///< Where the composer was opened from.
    QString shareURL;                       ///< The link of the last finished upload.

    /// The friends and the topics last fetched for each account, under "NETWORK_USERID". Being stored, they hold
    /// property-list values only: a friend or a topic is there as its archive's variant.
    QVariantMap friendsDict;
    QVariantMap topicsDict;
};
