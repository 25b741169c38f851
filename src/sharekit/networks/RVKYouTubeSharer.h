#pragma once

#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV2.h"

class RVKYouTubeAuthorize : public RVKOAuthV2 {
public:
    RVKYouTubeAuthorize();

private:
    QString loginPageURL() const override;
    void getUserInfo(const sharekit::Record&) override;
};

/// YouTube: a video's metadata opens an upload session, and the file is sent to that session's address. The session
/// can be asked how much it holds, so a paused upload can be resumed while the program runs.
class RVKYouTubeSharer : public RVKSharer {
public:
    RVKYouTubeSharer();
    static const sharekit::NetworkProfile& profile();

private:
    void uploading_video_metadata(const QVariantMap& params);
    void uploading_video_file(const QVariantMap&);
    void check_upload_status(const QVariantMap&);
    void resume_upload(const QVariantMap& params);

    void forgetUploadSession() override { location_.clear(); }
    std::shared_ptr<net::HttpRequest> fileRequest(net::HttpMethod method, qint64 offset, std::chrono::seconds timeout);

    QString location_;
    QString filePath_;
};
