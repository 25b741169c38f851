#include "transfer/HTTPServer.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/net/Interfaces.h"
#include "transfer/HTTPConnection.h"
#include "transfer/TemporaryFile.h"

#include <QFile>

namespace {

void removeTemporaryFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        if (base::removePath(path))
            base::logInfo("Remove temporary file %@", path);
        else
            base::logWarning("Can not remove temporary file: %@", path);
    }
}

}  // namespace

HTTPServer::HTTPServer()
    : listenSocket_([this](std::shared_ptr<net::Socket> socket) {
          connections_.push_back(std::make_shared<HTTPConnection>(std::move(socket), *this));
      }) {
    base::notifications().addObserver(this, kHTTPConnectionDidDie, [this](const base::Notification& death) {
        std::erase_if(connections_, [&](const auto& connection) { return connection.get() == death.sender; });
    });
}

HTTPServer::~HTTPServer() = default;

bool HTTPServer::start(QString& error) {
    if (!listenSocket_.listen(port())) {
        error = listenSocket_.error();
        return false;
    }
    setPort(listenSocket_.port());
    base::logInfo("Started HTTP server on port %d", port());
    if (!service_.type.isEmpty())
        publish();
    return true;
}

void HTTPServer::publish() {
    const QString details = base::format("domain(%@) type(%@) name(%@)", service_.domain, service_.type, service_.name);
    netService_.emplace(service_, [details](const QString& error) {
        if (error.isEmpty())
            return base::logInfo("Bonjour Service Published: %@", details);
        base::logInfo("Failed to Publish Service: %@", details);
        base::logInfo("Error Dict: %@", error);
    });
}

void HTTPServer::stop() {
    netService_.reset();
    listenSocket_.close();
    connections_.clear();
}

QString HTTPServer::hostName() const {
    for (const net::Interface& link : net::interfaces()) {
        if (!link.isLoopback && (link.name == "en0" || link.name == "en1")) {
            base::logInfo("hostname:%@", link.address);
            return link.address;
        }
    }
    return {};
}

void HTTPServer::setupBuiltInDocroot() {
    documentRoot_ = base::temporaryPath("docroot");
    if (!base::removePath(documentRoot_))
        base::logWarning("Can not remove old docroot: %@", documentRoot_);
    base::makeFolder(base::temporaryPath());
    QFile::link(base::bundlePath("docroot"), documentRoot_);
}

void HTTPServer::cleanTempFile() const {
    removeTemporaryFiles(transfer::TemporaryFile::leftovers());
}

void HTTPServer::removeLeftoverUploads() {
    // An upload may be as large as a long movie.
    if (QStringList leftovers = transfer::TemporaryFile::leftovers(); !leftovers.isEmpty())
        base::runInBackground([leftovers = std::move(leftovers)] { removeTemporaryFiles(leftovers); });
}
