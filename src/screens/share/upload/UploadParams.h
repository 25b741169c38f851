#pragma once

#include "library/RVKUploadItem.h"
#include "sharekit/RVKShareTask.h"

namespace share {

/// The parameters of a one-tap upload, from the account's settings. Where no album is chosen it marks the account, so
/// that the upload chooses one; endUploads() takes the mark off again.
QVariantMap paramsForShare(RVKSharer& account);
void endUploads(RVKSharer& account);

/// The parameters with those that name the item's file, where the network takes such an item.
QVariantMap withMediaFields(QVariantMap params, sharekit::SharerType network, const RVKUploadItem& item);
/// It adds the media fields.
std::shared_ptr<RVKShareTask> makeUploadTask(const std::shared_ptr<RVKSharer>& account, const QVariantMap& params,
                                             const RVKUploadItem& item);

}  // namespace share
