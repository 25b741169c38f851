#pragma once

#include "platform/image/Image.h"
#include "platform/net/Reachability.h"
#include "sharekit/ShareTypes.h"

namespace sharekit {

struct PhotoPlan {
    QSize size;  ///< Before the turn.
    bool turned = false;

    bool operator==(const PhotoPlan&) const = default;
};

/// How a photo of that upright size is sent. It is reduced to spare data, and more so away from Wi-Fi. Kanbox stores
/// it as it is; RenRen takes neither tiny nor very tall ones.
PhotoPlan planPhoto(QSize photo, SharerType network, net::NetworkStatus connection);

/// The JPEG to upload. Empty when the file is no picture.
QByteArray resizeImage(const QString& path, SharerType network, net::NetworkStatus connection);

image::Image rotateImage90CounterClockwise2(const image::Image& picture);

}  // namespace sharekit
