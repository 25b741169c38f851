#include "Bench.h"
#include "library/MediaFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "support/SettingsFiles.h"
#include "transfer/HTTPServer.h"
#include "transfer/ServedLibrary.h"

#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <thread>

namespace {

constexpr qint64 kBlockSize = 512 * 1024;
constexpr qint64 kFileSize = 256 * 1024 * 1024;
/// Sent that many times over, the file makes an upload of 2.5 GiB.
constexpr int kCopiesInLargeUpload = 10;
constexpr int kRuns = 5;

void require(bool holds, const char* what) {
    if (!holds)
        qFatal("Failed to %s", what);
}

/// A blocking socket with nothing between the caller and the system.
class BareSocket {
public:
    explicit BareSocket(int descriptor = socket(AF_INET, SOCK_STREAM, 0)) {
        require(file_.open(descriptor, QIODevice::ReadWrite | QIODevice::Unbuffered, QFile::AutoCloseHandle), "open");
    }

    quint16 listenOnAnyPort() {
        sockaddr_in address = loopback(0);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        require(bind(handle(), generic, size) == 0 && listen(handle(), 1) == 0, "listen");
        getsockname(handle(), generic, &size);
        return ntohs(address.sin_port);
    }

    BareSocket accepted() const { return BareSocket(accept(handle(), nullptr, nullptr)); }

    void connectTo(quint16 port) {
        const sockaddr_in address = loopback(port);
        require(connect(handle(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "connect");
    }

    void send(QByteArrayView bytes) { require(file_.write(bytes.data(), bytes.size()) == bytes.size(), "send"); }

    void sendFile(const QString& path) {
        QFile source(path);
        require(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered), "read the file");
        while (const qint64 count = source.read(block_.data(), kBlockSize))
            send({block_.data(), count});
    }

    /// At least that many bytes, into a file if there is one.
    void receive(qint64 size, QFile* destination = nullptr) {
        while (size > 0) {
            const qint64 count = recv(handle(), block_.data(), kBlockSize, 0);
            require(count > 0 && (!destination || destination->write(block_.data(), count) == count), "receive");
            size -= count;
        }
    }

private:
    static sockaddr_in loopback(quint16 port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }
    int handle() const { return file_.handle(); }

    QFile file_;
    QByteArray block_{kBlockSize, 0};
};

void writeNoise(const QString& path) {
    base::makeFolder(library::mediaPath());
    QFile file(path);
    require(file.open(QIODevice::WriteOnly), "write the file");
    std::vector<quint32> block(kBlockSize / sizeof(quint32));
    QRandomGenerator().fillRange(block.data(), qsizetype(block.size()));
    for (qint64 written = 0; written < kFileSize; written += kBlockSize)
        file.write(reinterpret_cast<const char*>(block.data()), kBlockSize);
}

void bareCopy(const QString& path, QFile* destination) {
    BareSocket listener;
    const std::jthread sender([&, port = listener.listenOnAnyPort()] {
        BareSocket socket;
        socket.connectTo(port);
        socket.sendFile(path);
    });
    listener.accepted().receive(kFileSize, destination);
}

/// The server has the main thread, and its client a second one.
void asClient(const HTTPServer& server, const std::function<void(BareSocket&)>& talk) {
    QEventLoop loop;
    const std::jthread client([&] {
        BareSocket socket;
        socket.connectTo(server.port());
        talk(socket);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
}

void upload(BareSocket& socket, const QString& path, int copies) {
    const QByteArray delimiter = "------FormBoundary7MA4YWxkTrZu0gW4Bq8";
    const QByteArray before =
        delimiter + "\r\nContent-Disposition: form-data; name=\"newfile\"; filename=\"copy.bin\"\r\n\r\n";
    const QByteArray after = "\r\n" + delimiter + "--\r\n";
    socket.send("POST /upload HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=" + delimiter.mid(2) +
                "\r\nContent-Length: " + QByteArray::number(before.size() + copies * kFileSize + after.size()) +
                "\r\n\r\n" + before);
    for (int copy = 0; copy < copies; ++copy)
        socket.sendFile(path);
    socket.send(after);
    socket.receive(1);
}

const bench::Suite kSuite("transfer", [] {
    test::setDeviceValue("network", "address", "127.0.0.1");
    const QString original = library::mediaPath("original.bin");
    const QString copy = library::mediaPath("copy.bin");
    writeNoise(original);
    transfer::ServedLibrary served;
    HTTPServer server;
    server.setupBuiltInDocroot();
    server.setFileResourceDelegate(&served);
    QString error;
    require(server.start(error), "start the server");

    const auto download = [&] {
        asClient(server, [](BareSocket& socket) {
            socket.send("GET /files/original.bin HTTP/1.1\r\n\r\n");
            socket.receive(kFileSize);
        });
    };
    const auto checkAndRemoveCopy = [&](int copies) {
        require(base::fileSize(copy) == copies * kFileSize && base::removePath(copy), "store the copy");
    };
    const auto uploadCopies = [&](int copies) {
        asClient(server, [&](BareSocket& socket) { upload(socket, original, copies); });
        checkAndRemoveCopy(copies);
    };
    // With `durable`, the copy's data is on the disk before it counts, as an upload's must be before it is listed.
    const auto bareUpload = [&](bool durable) {
        QFile destination(copy);
        require(destination.open(QIODevice::WriteOnly | QIODevice::Unbuffered), "write the copy");
        bareCopy(original, &destination);
        require(!durable || base::syncFile(destination), "sync the copy");
        destination.close();
        checkAndRemoveCopy(1);
    };

    bench::report("transfer.download", bench::medianSeconds(kRuns, download) /
                                           bench::medianSeconds(kRuns, [&] { bareCopy(original, nullptr); }));
    const double upload = bench::medianSeconds(kRuns, [&] { uploadCopies(1); });
    bench::report("transfer.upload", upload / bench::medianSeconds(kRuns, [&] { bareUpload(false); }));
    bench::report("transfer.upload_durable", upload / bench::medianSeconds(kRuns, [&] { bareUpload(true); }));
    const double before = bench::residentMegabytes();
    uploadCopies(kCopiesInLargeUpload);
    bench::report("transfer.growth_mb", bench::peakResidentMegabytes() - before);
});

}  // namespace
