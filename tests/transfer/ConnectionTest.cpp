#include "ServerTest.h"
#include "platform/base/Dispatch.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/Application.h"
#include "support/DiskCalls.h"
#include "support/DiskOrder.h"
#include "transfer/TemporaryFile.h"

#include <QRegularExpression>

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

class Connection : public ServerTest {};

const QByteArray kClosingRequest = "GET /listvideo HTTP/1.1\r\n\r\n";

TEST_F(Connection, ServesThePageInTheUsersLanguage) {
    EXPECT_TRUE(curl("/").contains(R"(lang="en")"));
    EXPECT_EQ(curl("/page.css", {"-o", "/dev/null", "-w", "%{content_type}"}), "text/css");
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList{"zh-Hans"});
    EXPECT_TRUE(curl("/index.html").contains(R"(lang="zh-Hans")"));
}

TEST_F(Connection, GoesOnAfterFilesAndErrorsAndClosesAfterAText) {
    const QString replies = QString::fromStdString(exchange("HEAD /page.js HTTP/1.1\r\n\r\n"
                                                            "GET / HTTP/1.0\r\n\r\n"
                                                            "PUT / HTTP/1.1\r\nContent-Length: 3\r\n\r\na=b"
                                                            "HEAD /listimage HTTP/1.1\r\n\r\n"
                                                            "GET /page.js?x HTTP/1.1\r\n\r\n" +
                                                            kClosingRequest));
    EXPECT_EQ(
        replies.split("\r\n").filter(QRegularExpression("^HTTP")),
        QStringList({"HTTP/1.1 200 OK", "HTTP/1.0 505 HTTP Version Not Supported", "HTTP/1.1 405 Method Not Allowed",
                     "HTTP/1.1 405 Method Not Allowed", "HTTP/1.1 404 Not Found", "HTTP/1.1 200 OK"}));
    EXPECT_THAT(replies.toStdString(),
                AllOf(Not(HasSubstr("querySelector")), EndsWith("\r\n\r\n[]"),
                      ContainsRegex("Date: [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} GMT")));
}

TEST_F(Connection, EndsAtHeadsThatAreMalformedOrEndless) {
    const auto headOf = [](int fields) {
        return "GET /listvideo HTTP/1.1\r\n" + QByteArray("A: b\r\n").repeated(fields);
    };
    EXPECT_THAT(exchange(headOf(99) + "\r\n"), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(exchange(headOf(100) + "\r\n"), "");
    EXPECT_EQ(exchange(QByteArray(8190, 'G')), "");
    for (const QByteArray& head : {QByteArray("hello\r\n"), headOf(0) + "no colon\r\n", headOf(0) + "A: b\nc\r\n"})
        EXPECT_THAT(exchange(head), StartsWith("HTTP/1.1 400")) << head.constData();
}

TEST_F(Connection, SendsRanges) {
    const QByteArray bytes = addFile("IMG_1.jpg", 1'200'000);
    EXPECT_TRUE(curl("/files/IMG_1.jpg", {"-r", "100-1100000"}) == bytes.mid(100, 1'099'901));
    EXPECT_THAT(curl("/files/IMG_1.jpg", {"-i", "-r", "-5"}).toStdString(),
                AllOf(StartsWith("HTTP/1.1 206"), HasSubstr("Content-Range: bytes 1199995-1199999/1200000\r\n")));
    EXPECT_TRUE(curl("/files/IMG_1.jpg", {"-r", "-0"}) == bytes);

    const QByteArray reply = curl("/files/IMG_1.jpg", {"-r", "10-19,0-0", "-w", "%{content_type}"});
    const QByteArray boundary = reply.mid(reply.lastIndexOf('=') + 1);
    EXPECT_EQ(reply, "\r\n--" + boundary + "\r\nContent-Range: bytes 10-19/1200000\r\n\r\n" + bytes.mid(10, 10) +
                         "\r\n--" + boundary + "\r\nContent-Range: bytes 0-0/1200000\r\n\r\n0\r\n--" + boundary +
                         "--\r\nmultipart/byteranges; boundary=" + boundary);
}

TEST_F(Connection, ReachesBeyondFourGibibytes) {
    addFile("MOV_1.mov");
    QFile sparse(library::mediaPath("MOV_1.mov"));
    ASSERT_TRUE(sparse.open(QIODevice::ReadWrite) && sparse.seek(5'000'000'000) && sparse.write("end") == 3);
    sparse.close();
    EXPECT_EQ(curl("/files/MOV_1.mov", {"-r", "5000000000-"}), "end");
}

TEST_F(Connection, IdleAndSlowPeersHoldNobodyUpAndStoppingEndsThem) {
    addFile("MOV_1.mov", 8'000'000);
    const QByteArray beginnings[] = {"", "GET / HT", "POST /upload HTTP/1.1\r\nContent-Length: 9\r\n\r\na"};
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int count = 0; count < 200; ++count)
        peers.push_back(connectAndSend(beginnings[count % 3]));
    peers.push_back(connectAndSend("GET /files/MOV_1.mov HTTP/1.1\r\n\r\n"));
    peers.back()->setReadBufferSize(1);
    EXPECT_EQ(curl("/listimage"), "[]");

    peers.pop_back();
    EXPECT_TRUE(test::waitUntil([&] { return server.connections().size() == peers.size(); }));
    server.stop();
    EXPECT_TRUE(test::waitUntil([&] {
        return std::ranges::all_of(peers,
                                   [](const auto& peer) { return peer->state() == QTcpSocket::UnconnectedState; });
    }));
}

TEST_F(Connection, AnUploadThatIsCutOffLeavesNothing) {
    // The larger one is cut off once its file has begun to be synced.
    for (const qint64 written : {0, 10'000'000}) {
        auto peer = connectAndSend("POST /upload HTTP/1.1\r\nContent-Length: 90000000\r\n"
                                   "Content-Type: multipart/form-data; boundary=b\r\n\r\n--b\r\n"
                                   "Content-Disposition: form-data; name=\"newfile\"; filename=\"a.jpg\"\r\n\r\n" +
                                   QByteArray(qsizetype(written) + 45000, 'x'));
        ASSERT_TRUE(test::waitUntil([&] {
            const QStringList files = temporaryFiles();
            return !files.isEmpty() && base::fileSize(base::temporaryPath(files.first())) >= written;
        }));
        peer.reset();
        ASSERT_TRUE(test::waitUntil([&] { return server.connections().empty(); }));
        EXPECT_EQ(temporaryFiles(), QStringList()) << written;
        EXPECT_EQ(RVAPVInfo::itemCountWithType(), 0);
    }
}

/// While one lives, each sync of an upload's file holds its thread just after it, as a slow disk would.
class HeldUploadSyncs {
public:
    HeldUploadSyncs() {
        static const bool listening = (test::diskcalls::listen(&hold), true);
        (void)listening;
        held = true;
        heard = 0;
    }
    HeldUploadSyncs(const HeldUploadSyncs&) = delete;
    HeldUploadSyncs& operator=(const HeldUploadSyncs&) = delete;
    ~HeldUploadSyncs() { release(); }

    static bool holdsOne() { return holding > 0; }
    /// Those of files that lost their name included.
    static int syncs() { return heard; }
    static void release() { held = false; }

private:
    static void hold(const test::diskcalls::Call& call) {
        std::array<char, 4096> path{};
        const std::string link = "/proc/self/fd/" + std::to_string(call.descriptor);
        if (call.kind != test::diskcalls::Kind::SyncData ||
            ::readlink(link.c_str(), path.data(), path.size() - 1) < 0 || !QByteArray(path.data()).contains(".tmp"))
            return;
        ++heard;
        if (!held)
            return;
        ++holding;
        while (held)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --holding;
    }

    static inline std::atomic<bool> held = false;
    static inline std::atomic<int> holding = 0;
    static inline std::atomic<int> heard = 0;
};

TEST_F(Connection, AnUploadThatIsCutOffIsSyncedNoFurther) {
    const HeldUploadSyncs held;
    auto peer = connectAndSend("POST /upload HTTP/1.1\r\nContent-Length: 90000000\r\n"
                               "Content-Type: multipart/form-data; boundary=b\r\n\r\n--b\r\n"
                               "Content-Disposition: form-data; name=\"newfile\"; filename=\"a.jpg\"\r\n\r\n" +
                               QByteArray(30'000'000, 'x'));
    ASSERT_TRUE(test::waitUntil([] { return HeldUploadSyncs::holdsOne(); }));
    // Far more than a run's worth arrives while the first sync is held.
    ASSERT_TRUE(test::waitUntil([&] {
        const QStringList files = temporaryFiles();
        return !files.isEmpty() && base::fileSize(base::temporaryPath(files.first())) >= 29'000'000;
    }));
    peer.reset();
    ASSERT_TRUE(test::waitUntil([&] { return server.connections().empty(); }));
    HeldUploadSyncs::release();
    ASSERT_TRUE(test::waitUntil([] { return !base::isBackgroundBusy(); }));
    EXPECT_EQ(HeldUploadSyncs::syncs(), 1);
    EXPECT_EQ(temporaryFiles(), QStringList());
}

TEST_F(Connection, AnUploadThatHasArrivedWholeIsTakenInWhateverEndsWhileItsFilesAreSynced) {
    enum class Ending { Peer, Server, Page };
    // Closing the Wi-Fi page stops its server and lets go of the library that the routes were given.
    for (const auto& [ending, name] :
         {std::pair(Ending::Peer, "closed"), {Ending::Server, "stopped"}, {Ending::Page, "left"}}) {
        const QByteArray body = "--b\r\nContent-Disposition: form-data; name=\"newfile\"; filename=\"" +
                                QByteArray(name) + "-1.jpg\"\r\n\r\n" + QByteArray(1000, 'x') +
                                "\r\n--b\r\nContent-Disposition: form-data; name=\"newfile\"; filename=\"" + name +
                                "-2.jpg\"\r\n\r\n" + QByteArray(2000, 'y') + "\r\n--b--\r\n";
        const HeldUploadSyncs held;
        auto peer = connectAndSend("POST /upload HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                                   "Content-Length: " +
                                   QByteArray::number(body.size()) + "\r\n\r\n" + body);
        ASSERT_TRUE(test::waitUntil([] { return HeldUploadSyncs::holdsOne(); }));
        if (ending == Ending::Peer)
            peer.reset();
        else
            server.stop();
        if (ending == Ending::Page)
            served.reset();
        ASSERT_TRUE(test::waitUntil([&] { return server.connections().empty(); }));
        HeldUploadSyncs::release();
        // The records are stored before the files take their names, and the second file waits for the first.
        const QString second = name + QString("-2.jpg");
        EXPECT_TRUE(test::waitUntil([&] { return base::fileSize(library::mediaPath(second)) == 2000; })) << name;
        EXPECT_EQ(base::fileSize(library::mediaPath(name + QString("-1.jpg"))), 1000) << name;
        EXPECT_THAT(RVAPVInfo::allFileNames(), testing::IsSupersetOf({name + QString("-1.jpg"), second})) << name;
        EXPECT_TRUE(test::waitUntil([] { return temporaryFiles().isEmpty(); })) << name;
        if (QString error; ending == Ending::Server) {
            ASSERT_TRUE(server.start(error)) << qPrintable(error);
        }
    }
}

// The Wi-Fi page is closed, and the window at once after it. The process ends as soon as the quit returns.
TEST_F(Connection, AnUploadThatHasArrivedWholeIsTakenInBeforeTheProgramEnds) {
    // A photograph takes a while to be read for its record, which a quit that did not wait for it would miss.
    const QByteArray photo = base::readFile(test::photographPath()).value();
    const QByteArray body = "--b\r\nContent-Disposition: form-data; name=\"newfile\"; filename=\"last.jpg\"\r\n\r\n" +
                            photo + "\r\n--b--\r\n";
    const HeldUploadSyncs held;
    auto peer = connectAndSend("POST /upload HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                               "Content-Length: " +
                               QByteArray::number(body.size()) + "\r\n\r\n" + body);
    ASSERT_TRUE(test::waitUntil([] { return HeldUploadSyncs::holdsOne(); }));
    server.stop();
    served.reset();
    const std::jthread disk([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        HeldUploadSyncs::release();
    });
    ui::Application::instance().terminate();
    EXPECT_FALSE(base::isBackgroundBusy());
    EXPECT_EQ(base::fileSize(library::mediaPath("last.jpg")), photo.size());
    EXPECT_TRUE(RVAPVInfo::allFileNames().contains("last.jpg"));
    EXPECT_EQ(temporaryFiles(), QStringList());
}

TEST_F(Connection, AnUploadWhoseFileTheDiskCouldNotWriteOutIsNotTakenIn) {
    const QString source = test::scratchPath("upload.jpg");
    // The smaller one is synced once it has all arrived, and the larger one while it arrives too.
    for (const int size : {1000, 20'000'000}) {
        base::writeFile(source, QByteArray(size, 'x'));
        const QByteArray upload = transfer::TemporaryFile::kExtension.toUtf8();
        test::diskcalls::failNextSync(upload.constData());
        EXPECT_EQ(statusOf("/upload", {"-F", "newfile=@" + source + ";filename=lost.jpg"}), 302);
        test::diskcalls::failNextSync("");
        EXPECT_EQ(RVAPVInfo::allFileNames(), QStringList()) << size;
        EXPECT_FALSE(base::fileExists(library::mediaPath("lost.jpg")));
        EXPECT_TRUE(test::waitUntil([] { return temporaryFiles().isEmpty(); }));
    }
    const test::DiskOrder order;
    EXPECT_EQ(statusOf("/upload", {"-F", "newfile=@" + source + ";filename=kept.jpg"}), 302);
    EXPECT_EQ(RVAPVInfo::allFileNames(), QStringList{"kept.jpg"});
    EXPECT_TRUE(order.landedLasting(library::mediaPath("kept.jpg")));
}

TEST_F(Connection, CleaningRemovesOnlyUnfinishedUploadsThatNoObjectHolds) {
    for (const char* name : {"left.tmp", "Media.zip_1"})
        base::writeFile(base::temporaryPath(name), "x");
    auto takenIn = std::make_unique<transfer::TemporaryFile>();
    base::writeFile(takenIn->path(), "an upload still being taken into the library");
    server.setupBuiltInDocroot();
    server.cleanTempFile();
    EXPECT_THAT(temporaryFiles(), UnorderedElementsAre("Media.zip_1", QFileInfo(takenIn->path()).fileName()));
    EXPECT_EQ(statusOf("/"), 200);
    takenIn.reset();
    EXPECT_EQ(temporaryFiles(), QStringList{"Media.zip_1"});
}

TEST_F(Connection, CleaningAtOnceWithUploadsOnOtherThreadsLeavesTheirFiles) {
    std::atomic<int> lost = 0;
    std::thread uploads([&] {
        for (int round = 0; round < 300; ++round) {
            const transfer::TemporaryFile upload;
            base::writeFile(upload.path(), "x");
            std::this_thread::yield();
            lost += QFile::exists(upload.path()) ? 0 : 1;
        }
    });
    for (int round = 0; round < 300; ++round)
        server.cleanTempFile();
    uploads.join();
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(temporaryFiles().filter(QRegularExpression("\\.tmp$")), QStringList());
}

}  // namespace
