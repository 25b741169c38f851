#pragma once

#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV2.h"

class RVKRenRenAuthorize : public RVKOAuthV2 {
public:
    RVKRenRenAuthorize();

private:
    void getUserInfo(const sharekit::Record& grant) override;
};

/// RenRen: photos in albums. Every call is a form posted to one address. Albums cannot be created.
class RVKRenRenSharer : public RVKSharer {
public:
    RVKRenRenSharer();
    static const sharekit::NetworkProfile& profile();

private:
    void upload_image(const QVariantMap& params);
    void albums_list(const QVariantMap& params);
    void album_info(const QVariantMap& params);

    QVariantMap requestParams() const override;
    void call(const QString& method, const QVariantMap& params, ReplyHandler handler);
    void finishWithList(const QString& key, const Reply& reply);
};
