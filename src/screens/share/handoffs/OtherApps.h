#pragma once

#include "platform/image/Image.h"

namespace share {

/// An application that photos are handed to.
struct OtherApp {
    QString name;     ///< A key of the string tables.
    QString section;  ///< Of services.ini, with the keys `store_id` and `store_link`.
    QString storeID;  ///< Unless the settings name another.
};

/// Whether it is installed. If not, the user is offered its page in the store.
bool requireApp(const OtherApp& app);

/// The size at which each application wants a picture; the same size when the picture suits it as it is.
QSizeF sizeForInstagram(QSizeF picture);
QSizeF sizeForWeChat(QSizeF picture);
QSizeF sizeForWeChatThumbnail(QSizeF thumbnail);
/// The picture at one of those sizes.
image::Image redrawn(const image::Image& picture, QSizeF (*sizeFor)(QSizeF));

}  // namespace share
