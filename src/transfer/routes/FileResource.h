#pragma once

#include "transfer/HTTPConnection.h"
#include "transfer/routes/WebFileResourceDelegate.h"

#include <atomic>

/// Answers one request to a transfer route. Work that takes time keeps it alive, and goes on without a reply if the
/// connection closes meanwhile.
class FileResource : public base::Object, public HTTPDownloadDidDone {
public:
    /// Whether the first segment of the path names a route.
    static bool canHandle(const transfer::RequestHead& request);

    FileResource(HTTPConnection& connection, Weak<WebFileResourceDelegate> delegate);

    void handleRequest();

    bool isPacking() const { return isPacking_; }
    /// Once this is false, a pack stops before its next file and sends nothing.
    void setIsWifiCopyVCExist(bool exists) { isWifiCopyVCExist_ = exists; }

    void httpDownloadDidDone(const HTTPResponse& response) override;

private:
    void handleGet(const QString& path, const QString& query);
    void handlePost(const QString& path);

    void actionShowDeviceInfo();
    void actionList(bool videos);
    void actionShow(const QString& name);
    void actionShowThumbnail(const QString& name);
    void actionDownloadFile(const QString& name);
    void actionPack(const QStringList& names, const QString& sessionId);
    void packDidEnd(bool succeeded);
    void actionDownloadMultiWithSessionId(const QString& sessionId);
    /// These two take one file in each turn of the loop, so that the window stays alive.
    void actionDeleteMulti(QStringList names);
    struct Uploads;
    void actionNew(std::shared_ptr<Uploads> uploads);
    void redirectHome();

    Weak<HTTPConnection> connection_;
    Weak<WebFileResourceDelegate> delegate_;
    std::atomic<bool> isWifiCopyVCExist_ = true;
    std::atomic<bool> isPacking_ = false;
};
