#include "platform/net/HttpRequest.h"

#include "platform/net/Session.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <filesystem>

namespace net {
namespace {

constexpr int kMostRedirections = 5;
constexpr int kUnauthorized = 401;

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

bool keepsMethod(int status) {
    return status == 307 || status == 308;
}

bool isRedirection(const HttpResponse& response) {
    const int status = response.status;
    return ((status >= 301 && status <= 303) || keepsMethod(status)) && !response.header("Location").isEmpty();
}

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

QUrl originOf(const QUrl& url) {
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

HttpResponse responseOf(QNetworkReply& reply) {
    HttpResponse response{reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.insert(QString::fromLatin1(name).toLower(), QString::fromLatin1(value));
    if (reply.isReadable())
        response.body = reply.readAll();
    return response;
}

/// Qt also counts a 4xx or 5xx status as an error; for us that is a reply.
std::optional<HttpError> failureOf(QNetworkReply::NetworkError error, int status) {
    if (status == kUnauthorized)
        return HttpError::AuthenticationRequired;
    // Our own aborts are disconnected first, so a cancelled transfer is one that Qt has timed out.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        return HttpError::TimedOut;
    const bool brokeOff = error != QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError;
    if (status == 0 || brokeOff || error == QNetworkReply::ProtocolFailure)
        return HttpError::ConnectionFailure;
    return std::nullopt;
}

}  // namespace

QString methodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    }
    return {};
}

bool endsShortOfItsLength(const HttpResponse& response, qint64 received) {
    // A compressed body arrives unpacked, and its length no longer compares with the one sent.
    const QString encoding = response.header("Content-Encoding").trimmed();
    if (response.status == 204 || response.status == 304 || !(encoding.isEmpty() || encoding == "identity"))
        return false;
    bool readable = false;
    const qint64 promised = response.header("Content-Length").trimmed().toLongLong(&readable);
    return readable && received < promised;
}

QString HttpResponse::text() const {
    static const QRegularExpression kCharset(R"(charset\s*=\s*"?([\w.:-]+))",
                                             QRegularExpression::CaseInsensitiveOption);
    QStringDecoder decoder(kCharset.match(header("Content-Type")).captured(1).toLatin1().constData());
    return decoder.isValid() ? QString(decoder.decode(body)) : QString::fromLatin1(body);
}

std::shared_ptr<HttpRequest> HttpRequest::create(HttpMethod method, const QString& url) {
    return std::shared_ptr<HttpRequest>(new HttpRequest(method, url));
}

HttpRequest::HttpRequest(HttpMethod method, const QString& url) : method_(method), url_(url) {}

HttpRequest::~HttpRequest() {
    dropTransfer();
}

void HttpRequest::setHeader(const QString& name, const QString& value) {
    headers_.insert(name.toLatin1(), value.toUtf8().replace('\r', ' ').replace('\n', ' '));
}

void HttpRequest::start() {
    if (state_ != State::Waiting)
        return;
    state_ = State::Running;
    send();
}

void HttpRequest::cancel() {
    end(HttpError::Cancelled);
}

void HttpRequest::clearCallbacksAndCancel() {
    failed_ = nullptr;
    cancel();
}

void HttpRequest::send() {
    if (!isWebAddress(url_))
        return failLater(HttpError::ConnectionFailure);

    const QString temporaryFolder = prepareTemporaryFolder();
    if (!downloadPath_.isEmpty()) {
        download_ = std::make_unique<QTemporaryFile>(temporaryFolder + "/download");
        if (!download_->open())
            return failLater(HttpError::FileError);
    }
    std::unique_ptr<QIODevice> content = body_.open();
    if (!content)
        return failLater(HttpError::FileError);

    QNetworkRequest request(url_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(int(timeout_.count()));
    for (const auto& [name, value] : headers_.asKeyValueRange())
        request.setRawHeader(name, value);
    if (!body_.contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, body_.contentType);

    if (method_ == HttpMethod::Get) {
        reply_ = session().get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentLengthHeader, content->size());
        reply_ = session().sendCustomRequest(request, methodName(method_).toLatin1(), content.get());
        content.release()->setParent(reply_);
    }

    QObject::connect(reply_, &QNetworkReply::uploadProgress, reply_, [this](qint64 sent, qint64 total) {
        const auto self = shared_from_this();
        if (const auto report = progress_; report && total > 0)
            report(float(double(sent) / double(total)));
    });
    QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { takeArrivedBytes(); });
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { transferDidEnd(); });
}

void HttpRequest::failLater(HttpError error) {
    QMetaObject::invokeMethod(
        &session(),
        [request = weak_from_this(), error] {
            if (const auto self = request.lock())
                self->end(error);
        },
        Qt::QueuedConnection);
}

void HttpRequest::takeArrivedBytes() {
    if (download_ && download_->write(reply_->readAll()) < 0)
        end(HttpError::FileError);
}

void HttpRequest::transferDidEnd() {
    const HttpResponse response = responseOf(*reply_);
    const qint64 received = response.body.size() + (download_ ? download_->pos() : 0);
    if (const auto failure = failureOf(reply_->error(), response.status))
        end(*failure);
    else if (endsShortOfItsLength(response, received))
        end(HttpError::ConnectionFailure);
    else if (isRedirection(response))
        redirect(response);
    else if (download_ && isSuccess(response.status) && !keepDownload())
        end(HttpError::FileError);
    else
        end(response);
}

void HttpRequest::redirect(const HttpResponse& response) {
    if (++redirections_ > kMostRedirections)
        return end(HttpError::TooManyRedirections);
    const QUrl target = url_.resolved(QUrl(response.header("Location")));
    if (url_.scheme() == "https" && target.scheme() != "https")
        return end(HttpError::ConnectionFailure);

    if (originOf(target) != originOf(url_))
        headers_.clear();  // they carry credentials
    if (!keepsMethod(response.status)) {
        method_ = HttpMethod::Get;
        body_ = {};
    }
    url_ = target;
    dropTransfer();
    send();
}

bool HttpRequest::keepDownload() {
    std::error_code error;
    if (!download_->flush())
        return false;
    std::filesystem::rename(download_->fileName().toStdString(), downloadPath_.toStdString(), error);
    return !error;
}

void HttpRequest::dropTransfer() {
    download_.reset();
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        QObject::disconnect(reply, &QNetworkReply::uploadProgress, reply, nullptr);
        QObject::disconnect(reply, &QNetworkReply::readyRead, reply, nullptr);
        QObject::disconnect(reply, &QNetworkReply::finished, reply, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpRequest::end(const std::variant<HttpResponse, HttpError>& outcome) {
    if (state_ == State::Ended)
        return;
    const auto self = shared_from_this();
    state_ = State::Ended;
    dropTransfer();
    body_ = {};
    progress_ = nullptr;

    const auto finished = std::exchange(finished_, nullptr);
    const auto failed = std::exchange(failed_, nullptr);
    if (const auto* response = std::get_if<HttpResponse>(&outcome); response && finished)
        finished(*response);
    else if (!response && failed)
        failed(std::get<HttpError>(outcome));
    if (const auto leaveQueue = std::exchange(leaveQueue_, nullptr))
        leaveQueue();
}

}  // namespace net
