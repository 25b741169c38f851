#pragma once

#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV1.h"

class RVKFlickrAuthorize : public RVKOAuthV1 {
public:
    RVKFlickrAuthorize();
};

/// Flickr: photos and videos. Uploads are answered in XML; all other calls go to one address and are answered in JSON.
class RVKFlickrSharer : public RVKSharer {
public:
    RVKFlickrSharer();
    static const sharekit::NetworkProfile& profile();

private:
    void upload_image(const QVariantMap& params);
    void get_photo_info(const QVariantMap&);
    void get_photos(const QVariantMap& params);

    QVariantMap requestParams() const override { return {{"format", "json"}, {"nojsoncallback", "1"}}; }
    void didUpload(const sharekit::Record& document);

    QString photoID_;
};
