#pragma once

#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"
#include "transfer/HTTPServer.h"
#include "transfer/ServedLibrary.h"

#include <QDir>
#include <QTcpSocket>

#include <gmock/gmock.h>

/// A server on a free port of the loopback interface, over the test's own media library.
class ServerTest : public testing::Test {
protected:
    void SetUp() override {
        test::setDeviceValue("network", "address", "127.0.0.1");
        server.setupBuiltInDocroot();
        server.setFileResourceDelegate(served);
        QString error;
        ASSERT_TRUE(server.start(error)) << qPrintable(error);
    }

    void TearDown() override { test::settle(); }

    QString url(const QString& target) const { return QString("http://127.0.0.1:%1").arg(server.port()) + target; }

    /// The body that curl receives.
    QByteArray curl(const QString& target, const QStringList& options = {}) const {
        const auto result = test::run("curl", QStringList{"-sSg", "--noproxy", "*", "--path-as-is", "-H", "Expect:"} +
                                                  options + QStringList{url(target)});
        EXPECT_EQ(result.status, 0) << qPrintable(target) << result.errors.constData();
        return result.output;
    }

    int statusOf(const QString& target, const QStringList& options = {}) const {
        return curl(target, options + QStringList{"-o", "/dev/null", "-w", "%{http_code}"}).toInt();
    }

    std::unique_ptr<QTcpSocket> connectAndSend(const QByteArray& bytes) const {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(socket->waitForConnected());
        socket->write(bytes);
        return socket;
    }

    /// All that the server sends until it closes the connection.
    std::string exchange(const QByteArray& bytes) const {
        const auto socket = connectAndSend(bytes);
        EXPECT_TRUE(test::waitUntil([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
        return socket->readAll().toStdString();
    }

    /// A file of that many bytes, in which no stretch repeats another nearby, and its record.
    static QByteArray addFile(const QString& name, int size = 1000, double duration = 0) {
        QByteArray bytes;
        for (int number = 0; bytes.size() < size; ++number)
            bytes += QByteArray::number(number) + ' ';
        bytes.truncate(size);
        base::writeFile(library::mediaPath(name), bytes);
        RVAPVInfo record;
        record.setType(library::typeOfFileName(name).value());
        record.setFileName(name);
        record.setDuration(duration);
        record.setThumbnailData("thumbnail of " + name.toUtf8());
        record.saveToDB();
        return bytes;
    }

    static QStringList temporaryFiles() { return QDir(base::temporaryPath()).entryList(QDir::Files); }

    std::shared_ptr<transfer::ServedLibrary> served = std::make_shared<transfer::ServedLibrary>();
    HTTPServer server;
};
