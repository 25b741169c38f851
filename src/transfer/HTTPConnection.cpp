#include "transfer/HTTPConnection.h"

#include "common/DeviceInfo.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/net/Socket.h"
#include "transfer/HTTPServer.h"
#include "transfer/http/HTTPResponse.h"
#include "transfer/routes/FileResource.h"

#include <QDir>

using namespace transfer;

namespace {

constexpr quint64 kPieceSize = 512 * 1024;
constexpr double kHeadTimeout = 30;

QString homepageByCurrentLanguage() {
    return base::format("index_%@.html", common::isCurrentLanguageChinese() ? "cn" : "en");
}

/// Empty when the target leads out of the root.
QString filePathForURI(const QString& documentRoot, QString target) {
    if (documentRoot.isEmpty())
        return {};
    while (target.size() > 1 && target.startsWith('/'))
        target.remove(0, 1);
    if (target.endsWith('/'))
        target += homepageByCurrentLanguage();
    else if (target == "index.html")
        target = homepageByCurrentLanguage();
    const QString path = QDir::cleanPath(documentRoot + '/' + target);
    return path.startsWith(QDir::cleanPath(documentRoot) + '/') ? path : QString();
}

void logError(Status status, const RequestHead& request) {
    base::logInfo("HTTP Server: Error %d - %@: %@ %@ %@", status, reasonPhrase(status), request.method(),
                  request.target(), request.version());
}

}  // namespace

HTTPConnection::HTTPConnection(std::shared_ptr<net::Socket> socket, HTTPServer& server)
    : socket_(std::move(socket)), server_(&server) {
    socket_->disconnected = base::tied(this, [this] { base::notifications().post(kHTTPConnectionDidDie, this); });
    readHeadLine();
}

HTTPConnection::~HTTPConnection() = default;

void HTTPConnection::readHeadLine() {
    socket_->readLine(kReadLimit, base::tied(this, std::bind_front(&HTTPConnection::didReadHeadLine, this)));
}

void HTTPConnection::didReadHeadLine(const QByteArray& line) {
    switch (request_.addLine(line)) {
    case RequestHead::Progress::Unfinished: return readHeadLine();
    case RequestHead::Progress::TooManyLines: return socket_->disconnect();
    case RequestHead::Progress::Malformed:
        logError(Status::BadRequest, request_);
        return sendAndClose(errorReply(Status::BadRequest));
    case RequestHead::Progress::Finished:
        if (userAgent_.isEmpty())
            userAgent_ = request_.field(u"User-Agent");
        body_.emplace(request_, userAgent_);
        return readBody();
    }
}

void HTTPConnection::readBody() {
    if (const qsizetype size = body_->nextChunkSize(); size > 0) {
        const auto didRead = [this](const QByteArray& chunk) {
            body_->addChunk(chunk);
            readBody();
        };
        return socket_->readExactly(size, base::tied(this, didRead));
    }
    params_ = body_->takeParams();
    body_.reset();
    replyToHTTPRequest();
}

void HTTPConnection::replyToHTTPRequest() {
    const auto server = server_.lock();
    if (!server)
        return handleServiceUnavailable();
    if (request_.version() != kHttpVersion)
        return handleError(Status::VersionNotSupported);
    if (FileResource::canHandle(request_)) {
        resource_ = std::make_shared<FileResource>(*this, server->fileResourceDelegate());
        server->fileResourceDelegate().notify(&WebFileResourceDelegate::setFileResource, resource_);
        return resource_->handleRequest();
    }
    if (request_.method() != "GET" && request_.method() != "HEAD")
        return handleError(Status::MethodNotAllowed);
    handleResponse(std::make_unique<HTTPFileResponse>(filePathForURI(server->documentRoot(), request_.target())));
}

void HTTPConnection::handleResponse(std::unique_ptr<HTTPResponse> response, const QString& contentType) {
    if (response->contentLength() == 0)
        return handleResourceNotFound();
    const auto segments =
        bodyReply({response->contentLength(), response->filePath(), contentType}, request_.field(u"Range"));
    unsent_.assign(segments.begin(), request_.method() == "HEAD" ? segments.begin() + 1 : segments.end());
    httpResponse_ = std::move(response);
    sendNextPiece();
}

void HTTPConnection::handleError(Status status) {
    logError(status, request_);
    unsent_ = {{errorReply(status, request_.version())}};
    sendNextPiece();
}

void HTTPConnection::sendString(const QString& text, const QString& mimeType) {
    sendAndClose(textReply(text, mimeType));
}

void HTTPConnection::redirectoTo(const QString& location) {
    sendAndClose(redirectReply(location));
}

void HTTPConnection::sendAndClose(const QByteArray& reply) {
    socket_->write(reply, base::tied(this, [this] { socket_->disconnect(); }), kHeadTimeout);
}

void HTTPConnection::sendNextPiece() {
    while (!unsent_.empty() && unsent_.front().literal.isEmpty() && unsent_.front().range.length == 0)
        unsent_.pop_front();
    if (unsent_.empty())
        return finishReply();

    const auto sendMore = base::tied(this, [this] { sendNextPiece(); });
    auto& [literal, range] = unsent_.front();
    if (!literal.isEmpty())
        return socket_->write(std::exchange(literal, {}), sendMore, kHeadTimeout);

    if (httpResponse_->offset() != range.location)
        httpResponse_->setOffset(range.location);
    const QByteArray piece = httpResponse_->readDataOfLength(qsizetype(std::min(kPieceSize, range.length)));
    // The file has shrunk, and only closing can tell the peer that the promised bytes will not come.
    if (piece.isEmpty())
        return socket_->disconnect();
    range = {range.location + piece.size(), range.length - piece.size()};
    bodyBytesSent_ += piece.size();
    socket_->write(piece, sendMore);
}

void HTTPConnection::finishReply() {
    if (httpResponse_ && bodyBytesSent_ == httpResponse_->contentLength())
        downloadDelegate_.notify(&HTTPDownloadDidDone::httpDownloadDidDone, *httpResponse_);
    downloadDelegate_ = nullptr;
    httpResponse_.reset();
    bodyBytesSent_ = 0;
    request_ = {};
    params_.clear();
    readHeadLine();
}
