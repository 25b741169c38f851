#pragma once

#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV2.h"

class RVKTXAuthorize : public RVKOAuthV2 {
public:
    RVKTXAuthorize();

    const QString& openKey() const { return openKey_; }

private:
    void getUserInfo(const sharekit::Record& grant) override;
    sharekit::Record readGrant(const sharekit::Reply& reply) const override;
    void encodeTokens(base::Archive& archive) const override;
    void decodeTokens(const base::Archive& archive) override;

    QString openKey_;
};

/// Tencent Weibo: a photo with a text, the accounts that the user follows, and trends.
class RVKTXSharer : public RVKSharer {
public:
    RVKTXSharer();
    static const sharekit::NetworkProfile& profile();

private:
    void upload_image(const QVariantMap& params);
    void friends_list(const QVariantMap& params);
    void trends_list(const QVariantMap& params);

    QVariantMap requestParams() const override;
    void requestFriends(const QVariantMap& params, const QVariantList& collected);
    /// Fails the action unless the reply says that all is well.
    bool accepts(const Reply& reply);
};
