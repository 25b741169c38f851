#pragma once

#include "platform/base/Object.h"
#include "platform/net/Service.h"
#include "platform/net/Socket.h"

#include <QString>

#include <vector>

class HTTPConnection;
class WebFileResourceDelegate;

/// The web server through which a browser reaches the media library. It speaks plain HTTP, asks for no password, and
/// lives on the main thread. It can be started and stopped any number of times.
class HTTPServer : public base::Object {
public:
    HTTPServer();
    ~HTTPServer() override;

    /// Listens, and publishes the service if it has a type. On failure `error` says why.
    [[nodiscard]] bool start(QString& error);
    /// Also ends the transfers in progress.
    void stop();

    /// The device's IPv4 address on the Wi-Fi interface; empty when it has none.
    QString hostName() const;

    /// Makes the bundle's web folder the document root, through a link in the temporary folder.
    void setupBuiltInDocroot();
    /// Removes the uploads that an earlier run left unfinished.
    void cleanTempFile() const;
    /// Removes, off the main thread, the uploads that a run that was killed left unfinished. For the start, before
    /// this run can have begun an upload: the files are listed at the call, so an upload begun after it keeps its own.
    static void removeLeftoverUploads();

    /// 0 asks for any free port, and becomes the chosen one at the start.
    quint16 port() const { return service_.port; }
    void setPort(quint16 port) { service_.port = port; }
    /// How the service is published.
    void setType(const QString& type) { service_.type = type; }
    void setName(const QString& name) { service_.name = name; }

    const QString& documentRoot() const { return documentRoot_; }
    const Weak<WebFileResourceDelegate>& fileResourceDelegate() const { return fileResourceDelegate_; }
    void setFileResourceDelegate(Weak<WebFileResourceDelegate> delegate) {
        fileResourceDelegate_ = std::move(delegate);
    }

    const std::vector<std::shared_ptr<HTTPConnection>>& connections() const { return connections_; }

private:
    void publish();

    net::ListeningSocket listenSocket_;
    Weak<WebFileResourceDelegate> fileResourceDelegate_;
    QString documentRoot_;
    net::Service::Description service_{.domain = "local."};
    std::optional<net::Service> netService_;
    std::vector<std::shared_ptr<HTTPConnection>> connections_;
};
