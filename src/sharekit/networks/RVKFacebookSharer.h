#pragma once

#include "platform/base/Timer.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV2.h"

class RVKFacebookAuthorize : public RVKOAuthV2 {
public:
    RVKFacebookAuthorize();

    /// The user's own limits, in seconds and bytes, as told at the login.
    qint64 videoTimeLimited() const { return videoTimeLimited_; }
    qint64 videoSizeLimited() const { return videoSizeLimited_; }

private:
    void getUserInfo(const sharekit::Record&) override;
    void encodeTokens(base::Archive& archive) const override;
    void decodeTokens(const base::Archive& archive) override;

    qint64 videoTimeLimited_ = 0;
    qint64 videoSizeLimited_ = 0;
};

/// Facebook: photos in albums, and videos.
class RVKFacebookSharer : public RVKSharer {
public:
    RVKFacebookSharer();
    static const sharekit::NetworkProfile& profile();

    qint64 videoBytesSizeLimited() const override { return authorizer().videoSizeLimited(); }
    double videoTimeLimited() const override { return double(authorizer().videoTimeLimited()); }

private:
    void upload_image(const QVariantMap& params);
    void upload_video(const QVariantMap& params);
    void get_photo_info(const QVariantMap&);
    void albums_list(const QVariantMap&);
    void create_album(const QVariantMap& params);
    void get_photos(const QVariantMap& params);

    const RVKFacebookAuthorize& authorizer() const { return static_cast<const RVKFacebookAuthorize&>(oauth()); }
    QVariantMap requestParams() const override { return {{"access_token", oauth().accessToken()}}; }
    void stopWaiting() override { infoDelay_.stop(); }
    void didUpload(const Reply& reply);
    void delayToGetPhotoInfo();

    QString photoID_;
    bool isPhoto_ = false;
    base::Timer infoDelay_{this};
};
