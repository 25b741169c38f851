#pragma once

#include "platform/base/Timer.h"

#include <QByteArray>

class QTcpServer;
class QTcpSocket;

namespace net {

/// An accepted TCP connection, for the main thread. One read and one write may be outstanding. Every callback comes on
/// a later turn of the loop, and may destroy the socket, which disconnects it. A peer that sends faster than it is
/// read from is held back.
class Socket : public base::Object {
public:
    using ReadHandler = std::function<void(const QByteArray&)>;

    explicit Socket(std::unique_ptr<QTcpSocket> connection);
    ~Socket() override;

    /// Up to and including CRLF. A line that reaches `limit` bytes without it disconnects the socket.
    void readLine(qsizetype limit, ReadHandler handler);
    /// `count` is at most 64 KiB.
    void readExactly(qsizetype count, ReadHandler handler);

    /// `finished` hears that the system has taken all the bytes, of which there must be some. If that needs more than
    /// `timeout` seconds, the socket disconnects.
    void write(const QByteArray& bytes, std::function<void()> finished, std::optional<double> timeout = {});

    /// Drops the outstanding read and write.
    void disconnect();
    bool isConnected() const;

    /// Once, whichever side ended the connection.
    std::function<void()> disconnected;

private:
    struct Read {
        qsizetype size;
        bool endsAtLine;
        ReadHandler handler;
    };

    void scheduleAdvance();
    void advance();
    bool finishRead();
    std::optional<QByteArray> takeLine(qsizetype limit);

    std::unique_ptr<QTcpSocket> connection_;
    std::optional<Read> read_;
    QByteArray partialLine_;
    std::function<void()> writeFinished_;
    qint64 unwritten_ = 0;
    base::Timer writeTimer_{this};
    bool advanceIsDue_ = false;
};

/// Accepts TCP connections on the address of the device file, else on all of them. For the main thread.
class ListeningSocket {
public:
    explicit ListeningSocket(std::function<void(std::shared_ptr<Socket>)> accepted);
    ~ListeningSocket();

    /// Port 0 takes any that is free.
    [[nodiscard]] bool listen(quint16 port);
    void close();

    quint16 port() const;
    /// Why listen() failed.
    QString error() const;

private:
    std::unique_ptr<QTcpServer> server_;
};

}  // namespace net
