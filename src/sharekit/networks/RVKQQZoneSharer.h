#pragma once

#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV2.h"

class RVKQQZoneAuthorize : public RVKOAuthV2 {
public:
    RVKQQZoneAuthorize();

private:
    void getUserInfo(const sharekit::Record&) override;
    void getNickname(const QString& openID);
};

/// QQ Zone: photos in albums.
class RVKQQZoneSharer : public RVKSharer {
public:
    RVKQQZoneSharer();
    static const sharekit::NetworkProfile& profile();

private:
    void upload_image(const QVariantMap& params);
    void albums_list(const QVariantMap& params);
    void create_album(const QVariantMap& params);
    void album_info(const QVariantMap& params);

    QVariantMap requestParams() const override;
};
