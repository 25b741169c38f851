#pragma once

#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV2.h"

class RVKKanboxAuthorize : public RVKOAuthV2 {
public:
    RVKKanboxAuthorize();

private:
    void getUserInfo(const sharekit::Record&) override;
};

/// Kanbox, a cloud storage: photos and videos as files in folders. The user is known by an e-mail address.
class RVKKanboxSharer : public RVKSharer {
public:
    RVKKanboxSharer();
    static const sharekit::NetworkProfile& profile();

private:
    void upload_image(const QVariantMap& params);
    void create_folder(const QVariantMap& params);
    void folders_list(const QVariantMap& params);
};
