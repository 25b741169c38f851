#pragma once

#include "platform/base/Object.h"
#include "transfer/http/Reply.h"
#include "transfer/http/RequestBody.h"
#include "transfer/http/RequestHead.h"

#include <deque>

class FileResource;
class HTTPResponse;
class HTTPServer;

namespace net {
class Socket;
}

/// A connection posts this once its socket has disconnected.
inline const QString kHTTPConnectionDidDie = QStringLiteral("HTTPConnectionDidDie");

class HTTPDownloadDidDone {
public:
    virtual ~HTTPDownloadDidDone() = default;

    /// Every byte of the body has been sent.
    virtual void httpDownloadDidDone(const HTTPResponse& response) = 0;
};

/// Serves the requests of one socket in turn, on the main thread: routes through a FileResource, and the rest from the
/// document root. Each request takes exactly one of the replies below, at once or later.
class HTTPConnection : public base::Object {
public:
    HTTPConnection(std::shared_ptr<net::Socket> socket, HTTPServer& server);
    ~HTTPConnection() override;

    const transfer::RequestHead& request() const { return request_; }
    /// The form fields and uploads of the request.
    const std::vector<transfer::Parameter>& params() const { return params_; }

    /// Sends a body, or the ranges of it that were asked for. With a content type it is offered as a download.
    void handleResponse(std::unique_ptr<HTTPResponse> response, const QString& contentType = {});
    /// An error without a body.
    void handleError(transfer::Status status);
    void handleResourceNotFound() { handleError(transfer::Status::NotFound); }
    void handleServiceUnavailable() { handleError(transfer::Status::ServiceUnavailable); }
    /// These two close the connection.
    void sendString(const QString& text, const QString& mimeType = "text/plain");
    void redirectoTo(const QString& location);

    /// For the reply to the present request only.
    void setDownloadDelegate(Weak<HTTPDownloadDidDone> delegate) { downloadDelegate_ = std::move(delegate); }

private:
    void readHeadLine();
    void didReadHeadLine(const QByteArray& line);
    void readBody();
    void replyToHTTPRequest();
    void sendAndClose(const QByteArray& reply);
    void sendNextPiece();
    void finishReply();

    std::shared_ptr<net::Socket> socket_;
    Weak<HTTPServer> server_;
    /// That of the first request.
    QString userAgent_;

    transfer::RequestHead request_;
    std::optional<transfer::RequestBody> body_;
    std::vector<transfer::Parameter> params_;
    std::shared_ptr<FileResource> resource_;

    std::unique_ptr<HTTPResponse> httpResponse_;
    std::deque<transfer::Segment> unsent_;
    quint64 bodyBytesSent_ = 0;
    Weak<HTTPDownloadDidDone> downloadDelegate_;
};
