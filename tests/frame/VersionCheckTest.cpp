#include "frame/RVVersionChecker.h"
#include "platform/base/Files.h"
#include "platform/base/UserDefaults.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"
#include "support/ui/UiTest.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

class VersionCheck : public test::UiTest {
protected:
    VersionCheck() {
        store_.listen(QHostAddress::LocalHost);
        test::setServiceValue("store", "id", "42");
        test::setServiceValue("store", "lookup", QString("http://127.0.0.1:%1").arg(store_.serverPort()));
        test::setDeviceValue("handoffs", "outbox", test::scratchPath("outbox"));
    }

    /// Serves one lookup, and returns the first line of its request.
    QByteArray answer(const QByteArray& version) {
        if (!test::waitUntil([&] { return store_.hasPendingConnections(); }))
            return {};
        QTcpSocket* peer = store_.nextPendingConnection();
        EXPECT_TRUE(test::waitUntil([&] { return peer->canReadLine(); }));
        const QByteArray body = R"({"results": [{"version": ")" + version + R"(", "releaseNotes": "Faster."}]})";
        peer->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                    "\r\n\r\n" + body);
        return peer->readLine();
    }

    static QVariant lastCheck() { return base::UserDefaults::standard().value("RVVersionChecker_LastCheckDate"); }

private:
    QTcpServer store_;
};

TEST_F(VersionCheck, AsksDailyOnceThereIsAStoreAndOffersANewerVersion) {
    RVVersionChecker::checkVersionDaily();
    EXPECT_FALSE(lastCheck().isValid());

    test::setServiceValue("store", "page", "https://store.example/app/%@");
    RVVersionChecker::checkVersionDaily();
    EXPECT_EQ(answer("1.0").toStdString(), "GET /US/lookup?id=42 HTTP/1.1\r\n");
    const QVariant first = lastCheck();
    clock().advance(23 * 3600);
    RVVersionChecker::checkVersionDaily();
    EXPECT_EQ(lastCheck(), first);

    clock().advance(2 * 3600);
    RVVersionChecker::checkVersionDaily();
    answer("1.10");
    ASSERT_TRUE(test::waitUntil([&] { return dialog() != nullptr; }));
    wait();
    EXPECT_EQ(findAll<ui::Dialog>().size(), 1u);
    EXPECT_TRUE(sees("Version 1.10 is available") && sees("Faster."));
    tapText("Update");
    wait();
    EXPECT_EQ(base::readFile(test::scratchPath("outbox/0001-link.txt")), "https://store.example/app/42");
}

}  // namespace
