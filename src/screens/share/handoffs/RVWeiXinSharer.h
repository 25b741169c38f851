#pragma once

#include "library/RVKUploadItem.h"

/// Sends one photo to WeChat.
class RVWeiXinSharer {
public:
    enum class Scene { Chat = 0, Timeline = 1 };

    RVWeiXinSharer(Scene scene, std::shared_ptr<RVKUploadItem> item) : scene_(scene), item_(std::move(item)) {}

    /// Whether it went. A photo or a thumbnail that is too large for WeChat is reduced, in the item too.
    bool send();

private:
    Scene scene_;
    std::shared_ptr<RVKUploadItem> item_;
};
