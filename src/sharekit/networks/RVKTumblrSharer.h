#pragma once

#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV1.h"

class RVKTumblrAuthorize : public RVKOAuthV1 {
public:
    RVKTumblrAuthorize();

private:
    void getUserInfo(const sharekit::Reply&) override;
};

/// Tumblr: photos on the blog that bears the user's name.
class RVKTumblrSharer : public RVKSharer {
public:
    RVKTumblrSharer();
    static const sharekit::NetworkProfile& profile();

private:
    void upload_image(const QVariantMap& params);
    void get_photos(const QVariantMap& params);

    QString blogHost() const;
    /// Fails the action unless the reply says that all is well.
    bool accepts(const Reply& reply);
};
