#pragma once

#include "sharekit/EmoticonStore.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV2.h"

class RVKSinaAuthorize : public RVKOAuthV2 {
public:
    RVKSinaAuthorize();

private:
    void getUserInfo(const sharekit::Record& grant) override;
};

/// Sina Weibo: a photo with a text and a short link to it, friends, trends, and following our own account.
class RVKSinaSharer : public RVKSharer {
public:
    RVKSinaSharer();
    static const sharekit::NetworkProfile& profile();

    /// Its pictures are fetched by the action "getEmotions".
    sharekit::EmoticonStore& emoticons() { return emoticons_; }

private:
    void upload_image(const QVariantMap& params);
    void short_url(const QVariantMap&);
    void friends_list(const QVariantMap& params);
    void trends_list(const QVariantMap& params);
    void follow_us(const QVariantMap&);
    void getEmotions(const QVariantMap& range);

    void requestFriends(const QVariantMap& params, const QVariantList& collected);
    void stopWaiting() override { emoticons_.cancel(); }

    sharekit::EmoticonStore emoticons_{"Sina", "url"};
};
