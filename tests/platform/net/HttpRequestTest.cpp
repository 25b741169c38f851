#include "platform/net/HttpRequest.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/net/Cookies.h"
#include "platform/net/RequestQueue.h"
#include "support/Paths.h"
#include "support/Waiting.h"
#include "support/share/StandIn.h"

#include <QIODevice>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gmock/gmock.h>

using namespace net;
using test::StandIn;

namespace {

using Outcome = std::variant<HttpResponse, HttpError>;

Outcome perform(const std::shared_ptr<HttpRequest>& request) {
    std::optional<Outcome> outcome;
    request->onFinished([&](const HttpResponse& response) { outcome = response; });
    request->onFailed([&](HttpError error) { outcome = error; });
    request->start();
    EXPECT_FALSE(outcome) << "reported from inside start()";
    EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }));
    return outcome.value();
}

Outcome get(const QString& url) {
    return perform(HttpRequest::create(HttpMethod::Get, url));
}

TEST(HttpRequest, EveryCompleteReplyButA401IsAReply) {
    StandIn server;
    for (const int status : {200, 308, 400, 403, 404, 500, 503}) {
        server.script("any", {.body = "text", .status = status, .times = 1});
        const auto response = std::get<HttpResponse>(get(server.origin() + "/any"));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "text");
    }
}

TEST(HttpRequest, TellsFailuresApart) {
    StandIn server;
    server.script("locked", {.body = "", .status = 401});
    server.script("dropped", {.fault = "drop"});
    server.script("cut", {.body = "half of this arrives", .fault = "truncate"});
    server.script("circle", {.body = "", .status = 302, .headers = {{"Location", "/circle"}}});
    server.script("slow", {.fault = "stall"});

    const std::pair<QString, HttpError> cases[] = {
        {server.origin() + "/locked", HttpError::AuthenticationRequired},
        {server.origin() + "/dropped", HttpError::ConnectionFailure},
        {server.origin() + "/cut", HttpError::ConnectionFailure},
        {server.origin() + "/circle", HttpError::TooManyRedirections},
        {"statuses/upload.json", HttpError::ConnectionFailure},
        {"file:///etc/passwd", HttpError::ConnectionFailure},
    };
    for (const auto& [url, error] : cases)
        EXPECT_EQ(std::get<HttpError>(get(url)), error) << url.toStdString();

    const auto slow = HttpRequest::create(HttpMethod::Get, server.origin() + "/slow");
    slow->setTimeout(std::chrono::milliseconds(50));
    EXPECT_EQ(std::get<HttpError>(perform(slow)), HttpError::TimedOut);

    const auto missingFile = HttpRequest::create(HttpMethod::Put, server.origin() + "/any");
    missingFile->setBody({"video/quicktime", {FileContent{test::scratchPath("missing.mov")}}});
    EXPECT_EQ(std::get<HttpError>(perform(missingFile)), HttpError::FileError);
}

/// Answers every connection with the first `sent` bytes of `reply` and hangs up, all in one go, so that the end of
/// the stream can arrive with the last of its bytes.
class CuttingServer {
public:
    explicit CuttingServer(QByteArray reply) : reply_(std::move(reply)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    if (pause < 0) {
                        socket->write(reply_.left(sent));
                        socket->disconnectFromHost();
                        return;
                    }
                    const qsizetype headEnd = reply_.indexOf("\r\n\r\n") + 4;
                    socket->write(reply_.left(std::min(sent, headEnd)));
                    socket->flush();
                    QTimer::singleShot(pause, socket, [this, socket, headEnd] {
                        socket->write(reply_.mid(headEnd, sent - headEnd));
                        socket->flush();
                        QTimer::singleShot(pause, socket, [socket] { socket->disconnectFromHost(); });
                    });
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString origin() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }

    qsizetype sent = 0;
    int pause = -1;

private:
    QTcpServer server_;
    QByteArray reply_;
};

TEST(HttpRequest, AReplyCutShortOfItsLengthIsAFailureWhereverItBreaksOff) {
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 16\r\n\r\n";
    const QByteArray body = R"({"id": "1001"} )"
                            "\n";
    CuttingServer server(head + body);
    for (const int pause : {-1, 1}) {
        server.pause = pause;
        for (qsizetype kept = 0; kept < body.size(); ++kept) {
            server.sent = head.size() + kept;
            const Outcome outcome = get(server.origin() + "/upload");
            ASSERT_TRUE(std::holds_alternative<HttpError>(outcome)) << kept << " of " << body.size() << " bytes";
            EXPECT_EQ(std::get<HttpError>(outcome), HttpError::ConnectionFailure) << kept;
        }
    }
    server.sent = head.size() + body.size();
    EXPECT_EQ(std::get<HttpResponse>(get(server.origin() + "/upload")).body, body);

    // A file download counts what it has written away as well.
    server.sent = head.size() + body.size() - 1;
    const auto download = HttpRequest::create(HttpMethod::Get, server.origin() + "/upload");
    download->setDownloadPath(test::scratchPath("reply"));
    EXPECT_TRUE(std::holds_alternative<HttpError>(perform(download)));
    EXPECT_FALSE(base::fileExists(test::scratchPath("reply")));

    // A compressed body unpacks to a length of its own.
    const QByteArray packed = qCompress("a").mid(4);
    CuttingServer compressed("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: " +
                             QByteArray::number(packed.size()) + "\r\n\r\n" + packed);
    compressed.sent = 1000;
    EXPECT_EQ(std::get<HttpResponse>(get(compressed.origin() + "/packed")).body, "a");
}

TEST(HttpRequest, AnErrorlessEndBeforeTheLengthPromisedIsABreak) {
    const auto reply = [](QMap<QString, QString> headers, int status = 200) {
        return HttpResponse{status, std::move(headers), {}};
    };
    const std::tuple<HttpResponse, qint64, bool> cases[] = {
        {reply({{"content-length", "10"}}), 5, true},
        {reply({{"content-length", " 10 "}}), 0, true},
        {reply({{"content-length", "10"}, {"content-encoding", "identity"}}), 9, true},
        {reply({{"content-length", "10"}}), 10, false},
        {reply({}), 0, false},
        {reply({{"content-length", "ten"}}), 0, false},
        {reply({{"content-length", "10"}, {"content-encoding", "gzip"}}), 3, false},
        {reply({{"content-length", "10"}}, 304), 0, false},
    };
    for (const auto& [response, received, cut] : cases)
        EXPECT_EQ(endsShortOfItsLength(response, received), cut)
            << received << " of " << response.header("Content-Length").toStdString() << ", " << response.status;
}

TEST(HttpRequest, RefusesACertificateOfAnUnknownAuthority) {
    StandIn server(StandIn::Transport::UntrustedTls);
    EXPECT_EQ(std::get<HttpError>(get(server.origin() + "/any")), HttpError::ConnectionFailure);
    EXPECT_TRUE(server.requests().empty());
}

TEST(HttpRequest, CredentialsFollowARedirectionOnlyWithinTheirOrigin) {
    StandIn server;
    const QString elsewhere = QString(server.origin()).replace("127.0.0.1", "localhost") + "/third";
    server.script("first", {.body = "", .status = 307, .headers = {{"Location", "/second"}}});
    server.script("second", {.body = "", .status = 302, .headers = {{"Location", elsewhere}}});
    server.script("third", {.body = "arrived"});

    const auto request = HttpRequest::create(HttpMethod::Post, server.origin() + "/first");
    request->setHeader("Authorization", "secret\r\nInjected: 1");
    request->setBody({"text/plain", {QByteArray("four")}});
    EXPECT_EQ(std::get<HttpResponse>(perform(request)).body, "arrived");

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1]["size"], 4);
    EXPECT_TRUE(seen[1]["headers"].toMap().contains("authorization"));
    EXPECT_FALSE(seen[1]["headers"].toMap().contains("injected"));
    EXPECT_EQ(seen[2]["method"], "GET");
    EXPECT_FALSE(seen[2]["headers"].toMap().contains("authorization"));
}

TEST(HttpRequest, TextIsLatin1UnlessACharsetIsNamed) {
    const auto textAs = [](const QString& type) { return HttpResponse{200, {{"content-type", type}}, "é"}.text(); };
    EXPECT_EQ(textAs("application/json; Charset=\"UTF-8\""), "é");
    EXPECT_EQ(textAs("text/html"), "Ã©");
}

TEST(HttpRequest, DownloadsOnlyWholeFilesAndSweepsItsFolderHourly) {
    base::ManualClock clock;
    StandIn server;
    server.script("whole", {.body = "picture"});
    server.script("cut", {.body = "another", .fault = "truncate"});
    server.script("gone", {.body = "not found", .status = 404});
    const QString path = test::scratchPath("picture");
    for (const char* name : {"/whole", "/cut", "/gone"}) {
        const auto request = HttpRequest::create(HttpMethod::Get, server.origin() + name);
        request->setDownloadPath(path);
        perform(request);
        EXPECT_EQ(base::readFile(path), "picture") << name;
    }

    const QString leftover = base::libraryPath("HttpTemp/leftover");
    base::writeFile(leftover, "x");
    clock.advance(3500);
    get(server.origin() + "/whole");
    EXPECT_TRUE(base::fileExists(leftover));
    clock.advance(300);
    get(server.origin() + "/whole");
    EXPECT_FALSE(base::fileExists(leftover));
}

TEST(HttpBody, JoinsBytesAndTheRestOfAFile) {
    const QString path = test::scratchPath("file");
    base::writeFile(path, "0123456789");
    const auto device = HttpBody{{}, {QByteArray("<"), QByteArray(), FileContent{path, 6}, QByteArray(">")}}.open();
    EXPECT_EQ(device->size(), 6);
    EXPECT_EQ(device->readAll(), "<6789>");
    device->seek(3);
    EXPECT_EQ(device->readAll(), "89>");
    EXPECT_FALSE((HttpBody{{}, {FileContent{path, 11}}}.open()));
}

TEST(RequestQueue, WaitsWhileSuspendedAndGoesOnAfterFailures) {
    StandIn server;
    server.script("good", {.body = ""});
    RequestQueue queue;
    int finished = 0;
    int emptied = 0;
    std::vector<HttpError> errors;
    queue.onEmpty([&] { ++emptied; });
    const auto add = [&](const QString& url) {
        const auto request = HttpRequest::create(HttpMethod::Get, url);
        request->onFinished([&](const HttpResponse&) { ++finished; });
        request->onFailed([&](HttpError error) { errors.push_back(error); });
        queue.add(request);
        return request;
    };

    add({});
    add(server.origin() + "/good")->cancel();
    add(server.origin() + "/good")->clearCallbacksAndCancel();
    for (int i = 0; i < 6; ++i)
        add(server.origin() + "/good");
    test::settle();
    EXPECT_EQ(queue.count(), 7);

    queue.setSuspended(false);
    ASSERT_TRUE(test::waitUntil([&] { return emptied == 1; }));
    EXPECT_EQ(finished, 6);
    EXPECT_THAT(errors, testing::ElementsAre(HttpError::Cancelled, HttpError::ConnectionFailure));
}

TEST(Cookies, AreSentAndCanBeRemovedBySite) {
    StandIn server;
    server.script("any", {.body = "", .headers = {{"Set-Cookie", "session=1; Path=/"}}});
    cookies::insert("other=2; domain=.example.org; path=/");
    get(server.origin() + "/any");
    get(server.origin() + "/any");
    EXPECT_EQ(server.requests().back()["headers"].toMap()["cookie"], "session=1");

    cookies::removeFor(server.origin() + "/");
    ASSERT_EQ(cookies::all().size(), 1);
    EXPECT_TRUE(cookies::all().front().startsWith("other=2"));
    cookies::removeAll();
    EXPECT_TRUE(cookies::all().isEmpty());
}

}  // namespace
