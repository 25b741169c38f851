#pragma once

#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV1.h"

class RVKTwitterAuthorize : public RVKOAuthV1 {
public:
    RVKTwitterAuthorize();
};

/// Twitter: a photo with a text, the people whom the user follows, and the world's trends.
class RVKTwitterSharer : public RVKSharer {
public:
    RVKTwitterSharer();
    static const sharekit::NetworkProfile& profile();

private:
    void upload_image(const QVariantMap& params);
    void friends_list(const QVariantMap&);
    void trends_list(const QVariantMap&);

    /// Looks the ids up, a batch at a time.
    void user_info(const QStringList& ids, const QVariantList& collected);
    void failWith(const Reply& reply) { dealWithErrorCode(reply.integer("errors.0.code")); }
};
