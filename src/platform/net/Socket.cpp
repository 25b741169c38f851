#include "platform/net/Socket.h"

#include "platform/base/Dispatch.h"
#include "platform/net/Interfaces.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

namespace net {
namespace {

/// This also bounds the work that one peer can cause in one turn of the loop.
constexpr qint64 kReadAhead = 256 * 1024;
constexpr int kBacklog = 256;

}  // namespace

Socket::Socket(std::unique_ptr<QTcpSocket> connection) : connection_(std::move(connection)) {
    QTcpSocket* const tcp = connection_.get();
    tcp->setParent(nullptr);
    tcp->setReadBufferSize(kReadAhead);
    tcp->setSocketOption(QAbstractSocket::LowDelayOption, true);
    // Nothing is called back from inside these signals, where the connection could not be destroyed.
    QObject::connect(tcp, &QTcpSocket::readyRead, [this] { scheduleAdvance(); });
    QObject::connect(tcp, &QTcpSocket::disconnected, [this] { scheduleAdvance(); });
    QObject::connect(tcp, &QTcpSocket::bytesWritten, [this](qint64 count) {
        unwritten_ -= count;
        if (unwritten_ == 0)
            scheduleAdvance();
    });
}

Socket::~Socket() {
    QObject::disconnect(connection_.get(), &QTcpSocket::disconnected, nullptr, nullptr);
    connection_->abort();
}

void Socket::readLine(qsizetype limit, ReadHandler handler) {
    read_ = {limit, true, std::move(handler)};
    scheduleAdvance();
}

void Socket::readExactly(qsizetype count, ReadHandler handler) {
    read_ = {count, false, std::move(handler)};
    scheduleAdvance();
}

void Socket::write(const QByteArray& bytes, std::function<void()> finished, std::optional<double> timeout) {
    if (!isConnected())
        return;
    writeFinished_ = std::move(finished);
    unwritten_ += bytes.size();
    if (timeout)
        writeTimer_.start(*timeout, [this] { disconnect(); });
    connection_->write(bytes);
}

void Socket::disconnect() {
    read_.reset();
    writeFinished_ = nullptr;
    connection_->abort();
    scheduleAdvance();
}

bool Socket::isConnected() const {
    return connection_->state() == QAbstractSocket::ConnectedState;
}

void Socket::scheduleAdvance() {
    if (!std::exchange(advanceIsDue_, true))
        base::post(this, [this] { advance(); });
}

void Socket::advance() {
    if (writeFinished_ && unwritten_ == 0) {
        writeTimer_.stop();
        std::exchange(writeFinished_, nullptr)();
    }
    while (read_ && finishRead()) {
    }
    advanceIsDue_ = false;
    if (connection_->state() == QAbstractSocket::UnconnectedState && disconnected)
        std::exchange(disconnected, nullptr)();
}

bool Socket::finishRead() {
    std::optional<QByteArray> bytes;
    if (read_->endsAtLine)
        bytes = takeLine(read_->size);
    else if (connection_->bytesAvailable() >= read_->size)
        bytes = connection_->read(read_->size);
    if (bytes)
        std::exchange(read_, std::nullopt)->handler(*bytes);
    return bytes.has_value();
}

std::optional<QByteArray> Socket::takeLine(qsizetype limit) {
    char byte = 0;
    while (connection_->bytesAvailable() > 0 && connection_->getChar(&byte)) {
        partialLine_ += byte;
        if (partialLine_.endsWith("\r\n"))
            return std::exchange(partialLine_, {});
        if (partialLine_.size() >= limit) {
            disconnect();
            break;
        }
    }
    return std::nullopt;
}

ListeningSocket::ListeningSocket(std::function<void(std::shared_ptr<Socket>)> accepted)
    : server_(std::make_unique<QTcpServer>()) {
    server_->setProxy(QNetworkProxy::NoProxy);
    server_->setListenBacklogSize(kBacklog);
    QObject::connect(server_.get(), &QTcpServer::newConnection, [this, accepted = std::move(accepted)] {
        while (std::unique_ptr<QTcpSocket> connection{server_->nextPendingConnection()})
            accepted(std::make_shared<Socket>(std::move(connection)));
    });
}

ListeningSocket::~ListeningSocket() = default;

bool ListeningSocket::listen(quint16 port) {
    close();
    const QString address = listeningAddress();
    return server_->listen(address.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(address), port);
}

void ListeningSocket::close() {
    server_->close();
}

quint16 ListeningSocket::port() const {
    return server_->serverPort();
}

QString ListeningSocket::error() const {
    return server_->errorString();
}

}  // namespace net
