#pragma once

#include "sharekit/EmoticonStore.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV2.h"

class RVKKaiXinAuthorize : public RVKOAuthV2 {
public:
    RVKKaiXinAuthorize();

private:
    void getUserInfo(const sharekit::Record&) override;
};

/// Kaixin: photos in albums, and trends. An upload for which no album is chosen creates one.
class RVKKaiXinSharer : public RVKSharer {
public:
    RVKKaiXinSharer();
    static const sharekit::NetworkProfile& profile();

    /// The album that takes the uploads while needRefreshAblum() is set. When empty, the next upload creates one.
    const QString& albumID() const { return albumID_; }
    void setAlbumID(const QString& id) { albumID_ = id; }

    /// The network lists albums of its own with the id 0, which take no uploads; an id that is missing or is no
    /// number stands for one of them too. Whatever reads an album list or picks the album to post to asks this.
    static bool takesUploads(const QString& albumID);
    /// The albums of the list that take uploads, in its order.
    static QVariantList albumsTakingUploads(QVariantList albums);

    /// Its pictures are fetched by the action "getEmotions".
    sharekit::EmoticonStore& emoticons() { return emoticons_; }

private:
    void upload_image(const QVariantMap& params);
    void trends_list(const QVariantMap&);
    void albums_list(const QVariantMap& params);
    void create_album(const QVariantMap& params);
    void album_info(const QVariantMap& params);
    void getEmotions(const QVariantMap& range);

    QVariantMap requestParams() const override { return {{"access_token", oauth().accessToken()}}; }
    void stopWaiting() override { emoticons_.cancel(); }
    void createAlbumAndThen(const QVariantMap& params, std::function<void()> next);
    void chooseOwnAlbum(const QVariantList& list);

    QString albumID_;
    sharekit::EmoticonStore emoticons_{"KaiXin", "src"};
};
