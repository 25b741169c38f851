#pragma once

#include "platform/net/HttpBody.h"

#include <QMap>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkReply;
class QTemporaryFile;

namespace net {

enum class HttpMethod { Get, Post, Put };

/// "GET", "POST" or "PUT".
QString methodName(HttpMethod method);

enum class HttpError {
    ConnectionFailure,  ///< Also a bad certificate, a reply that breaks off, and an address without a host.
    TimedOut,
    AuthenticationRequired,  ///< Status 401.
    Cancelled,
    FileError,
    TooManyRedirections,
};

struct HttpResponse {
    int status = 0;
    QMap<QString, QString> headers;  ///< Names in lower case.
    QByteArray body;

    /// Empty when absent. Case does not matter.
    QString header(const QString& name) const { return headers.value(name.toLower()); }
    /// The body in the charset that "Content-Type" names, and as Latin-1 when it names none.
    QString text() const;
};

/// True when the reply's "Content-Length" promises more than the `received` bytes of its body: the connection broke
/// off, even where the transfer ended without an error. A compressed body is not compared.
bool endsShortOfItsLength(const HttpResponse& response, qint64 received);

/// One HTTP exchange, for the main thread. Redirections are followed, certificates are checked, and cookies are those
/// of Cookies.h. It reports once, never from inside start(), and stays alive through its callbacks; releasing it
/// earlier ends the transfer in silence.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    static constexpr std::chrono::seconds kDefaultTimeout{30};

    /// `url` is already percent-encoded.
    static std::shared_ptr<HttpRequest> create(HttpMethod method, const QString& url);
    ~HttpRequest();

    void setHeader(const QString& name, const QString& value);
    void setBody(HttpBody body) { body_ = std::move(body); }
    /// How long nothing may move in either direction. It is the peer that is timed, so this is real time.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    /// Stores the body of a successful reply in that file, once it is complete, instead of in the response.
    void setDownloadPath(const QString& path) { downloadPath_ = path; }

    /// Hears of every complete reply, whatever its status, except 401.
    void onFinished(std::function<void(const HttpResponse&)> callback) { finished_ = std::move(callback); }
    void onFailed(std::function<void(HttpError)> callback) { failed_ = std::move(callback); }
    /// The fraction of the body that has been sent.
    void onUploadProgress(std::function<void(float)> callback) { progress_ = std::move(callback); }

    /// Only the first call counts.
    void start();
    /// Fails at once with HttpError::Cancelled, unless it has ended already.
    void cancel();
    /// Stops without a report.
    void clearCallbacksAndCancel();

private:
    friend class RequestQueue;
    enum class State { Waiting, Running, Ended };

    HttpRequest(HttpMethod method, const QString& url);

    void send();
    void failLater(HttpError error);
    void takeArrivedBytes();
    void transferDidEnd();
    void redirect(const HttpResponse& response);
    bool keepDownload();
    void dropTransfer();
    void end(const std::variant<HttpResponse, HttpError>& outcome);

    HttpMethod method_;
    QUrl url_;
    QMap<QByteArray, QByteArray> headers_;
    HttpBody body_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    QString downloadPath_;

    std::function<void(const HttpResponse&)> finished_;
    std::function<void(HttpError)> failed_;
    std::function<void(float)> progress_;
    std::function<void()> leaveQueue_;

    State state_ = State::Waiting;
    int redirections_ = 0;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QTemporaryFile> download_;
};

}  // namespace net
