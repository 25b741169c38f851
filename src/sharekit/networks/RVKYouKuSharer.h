#pragma once

#include "platform/base/OperationQueue.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/auth/RVKOAuthV2.h"

class RVKYouKuAuthorize2 : public RVKOAuthV2 {
public:
    RVKYouKuAuthorize2();

private:
    void getUserInfo(const sharekit::Record&) override;
};

/// Youku: a video is registered with the API, sent in the slices that an upload server asks for, and committed. The
/// server knows what it holds, so a paused upload can be resumed while the program runs.
class RVKYouKuSharer : public RVKSharer {
public:
    RVKYouKuSharer();
    ~RVKYouKuSharer() override;
    static const sharekit::NetworkProfile& profile();

    /// Hears of the slices when the task's own progress delegate is no RVKYouKuProgressDelegate.
    void setProgressDelegate(Weak<RVKYouKuProgressDelegate> delegate) { progressDelegate_ = std::move(delegate); }
    /// Whether the network knew the file already. It is sent all the same.
    bool isInstaceUpload() const { return upload_.instant; }

private:
    struct Upload {
        QVariantMap params;
        QString filePath;
        QString token;
        QString serverIP;
        int serverPort = -1;
        bool instant = false;
        int failedAnswers = 0;
        QString videoID;
    };

    void login(const QVariantMap& params) override;
    void uploads_create_json(const QVariantMap& params);
    void gupload_create_file(const QVariantMap&);
    void gupload_check(const QVariantMap&);
    void gupload_new_slice(const QVariantMap&);
    void gupload_upload_slice(const QVariantMap& slice);
    void uploads_commit_json(const QVariantMap&);
    void videos_show_basic_json(const QVariantMap&);

    void caculateTheMD5WithFilePath(const QString& path);
    void createWithMD5(const QString& md5);
    void didRegister(const Reply& reply);
    void didSendSlice(const QVariantMap& slice, const Reply& reply);
    void reportProgress(float progress);

    QString uploadServerURL(const QString& action) const;
    void callUploadServer(net::HttpMethod method, const QString& action, const QVariantMap& params,
                          ReplyHandler handler);
    void noteError(const Reply& reply);
    void finishStepIf(bool succeeded, const Reply& reply);
    void stopWaiting() override;
    void forgetUploadSession() override { upload_ = {}; }

    Upload upload_;
    Weak<RVKYouKuProgressDelegate> progressDelegate_;
    base::OperationQueue digestQueue_;
    std::shared_ptr<base::Operation> digest_;
};
