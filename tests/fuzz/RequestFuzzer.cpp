// Takes its input as the bytes of a connection. It checks what the parsers of the transfer server promise, and then
// sends the bytes to a running server over a small library of its own, which must keep every request inside its
// document root and its media folder: no file beside them may be opened, changed or removed, and nothing may be added
// beside them.

#include "FileWatch.h"
#include "Fuzzing.h"
#include "library/MediaFolder.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "transfer/HTTPServer.h"
#include "transfer/ServedLibrary.h"
#include "transfer/http/BodyParser.h"
#include "transfer/http/ByteRanges.h"
#include "transfer/http/RequestHead.h"
#include "transfer/routes/Names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

using fuzz::require;
using namespace transfer;

namespace {

struct Transcript : BodyListener {
    void foundField(const QString& name, const QString& value) override { text += (name + '=' + value).toUtf8(); }
    void fileDidBegin(const QString& field, const QString& name) override {
        require(!std::exchange(inFile, true));
        text += ('<' + field + ':' + name).toUtf8();
    }
    void fileDidGrow(QByteArrayView bytes) override {
        require(inFile);
        text.append(bytes);
    }
    void fileDidEnd() override {
        require(std::exchange(inFile, false));
        text += '>';
    }

    QByteArray text;
    bool inFile = false;
};

QByteArray transcriptOf(const RequestHead& head, QByteArrayView body, qsizetype chunkSize) {
    Transcript transcript;
    const auto parser = BodyParser::forRequest(head, head.field(u"User-Agent"), transcript);
    for (qsizetype at = 0; at < body.size(); at += chunkSize)
        parser->parse(body.sliced(at, std::min(chunkSize, body.size() - at)));
    parser->finish();
    return transcript.text;
}

void checkRanges(const RequestHead& head) {
    const quint64 length = head.contentLength();
    for (const ByteRange& range : parseRangeRequest(head.field(u"Range"), length))
        require(range.length > 0 && range.location < length && range.length <= length - range.location);
}

void checkNames(const RequestHead& head) {
    QStringList names = convertToFileName(queryValue(head.query(), "files"));
    if (const QString name = decoded(head.path().section('/', 2, 2)); isAcceptableName(name))
        names.append(name);
    for (const QString& name : names) {
        const QString path = QDir::cleanPath("/media/" + name);
        require(path.startsWith("/media/") && path.count('/') == 2 && !path.contains(QChar::Null));
    }
}

/// Ends the run where a call to the system fails, with the reason.
void requireCall(bool succeeded, const char* what) {
    if (!succeeded)
        std::fprintf(stderr, "%s: %s\n", what, std::strerror(errno));
    require(succeeded);
}

/// The routes' way into the library, which checks the promises that the routes make to it.
class CheckedLibrary final : public base::Object, public WebFileResourceDelegate {
public:
    void setFileResource(std::shared_ptr<FileResource> resource) override {
        served_->setFileResource(std::move(resource));
    }
    QStringList fileList() const override { return served_->fileList(); }
    QString filePathForFileName(const QString& name) const override {
        require(isAcceptableName(name), "a route asking for a name that leads out of the media folder");
        return served_->filePathForFileName(name);
    }
    QString timeOfVideoFile(const QString& name) const override { return served_->timeOfVideoFile(name); }
    UploadImport uploadImport() override {
        changed = true;
        return [](const QString& name, const QString& tempPath, std::function<void()> done) {
            require(isAcceptableName(name) && QFileInfo(tempPath).path() == base::temporaryPath(),
                    "a route importing an upload under a name that leads out of the media folder");
            ServedLibrary::didUploadFile(name, tempPath, std::move(done));
        };
    }
    void shouldDeleteFile(const QString& name) override {
        require(isAcceptableName(name), "a route deleting a name that leads out of the media folder");
        changed = true;
        served_->shouldDeleteFile(name);
    }

    /// Whether a request may have added or removed a media file.
    bool changed = false;

private:
    std::shared_ptr<ServedLibrary> served_ = std::make_shared<ServedLibrary>();
};

struct Item {
    const char* name;
    double duration;
};

constexpr std::array kItems{Item{"IMG_1.jpg", 0}, Item{"it's.MOV", 65.5}, Item{"a b,\u00e9.jpg", 0},
                            Item{"IMG_2.png", 0}};

/// The document root's own files; the first two are the pages in each language.
constexpr std::array kPages{"index_en.html", "index_cn.html", "page.css", "sub/index_en.html", "a b.txt"};

/// Its name begins with that of the document root, which makes it the easiest folder to stray into.
const QString kSiblingFolder = QStringLiteral("docroot2");

/// A pack that is ready to be fetched, as "/Media.zip?id=1" asks. Fetching it removes it.
QString readyArchive() {
    return base::temporaryPath("Media.zip_1");
}

/// Files that no request may reach: in every folder beside the document root and the media folder, one named as each
/// page and each media file, so that a request that strays finds them.
QStringList secretFiles() {
    QStringList files;
    for (const QString& folder : {QDir::cleanPath(base::homePath("..")), base::homePath(), base::documentsPath(),
                                  base::libraryPath(), base::temporaryPath(), base::temporaryPath(kSiblingFolder)}) {
        for (const char* page : kPages)
            files.append(folder + '/' + QString(page).section('/', -1));
        for (const Item& item : kItems)
            files.append(folder + '/' + item.name);
    }
    files.removeDuplicates();
    return files;
}

/// Removes all that a folder holds, but for some paths.
void emptyFolder(const QString& path, const QStringList& kept = {}) {
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!kept.contains(folder.filePath(name)))
            require(base::removePath(folder.filePath(name)), "removing what a request left");
    }
}

/// Some bytes that name the file they are in.
QByteArray contentsOf(const QString& name) {
    return ("This is " + name.toUtf8() + ".\n").repeated(40);
}

/// A server on a free port of the loopback interface over a home of a few items, made once for the process.
class ServedHome {
public:
    ServedHome() {
        require(base::writeFile(base::configPath("device.ini"), "[network]\naddress=127.0.0.1\n"),
                "writing the device file");
        require(base::prepareHome() && base::makeFolder(library::mediaPath()), "making the home");
        require(base::writeFile(readyArchive(), contentsOf("an archive")), "writing the ready archive");
        addItems();

        // The root is a link to the bundle's pages; a folder of our own takes its place.
        server_.setupBuiltInDocroot();
        require(base::removePath(server_.documentRoot()) && base::makeFolder(server_.documentRoot() + "/sub"),
                "making the document root");
        for (const char* page : kPages)
            require(base::writeFile(server_.documentRoot() + '/' + page, contentsOf(page)), "writing a page");
        require(base::makeFolder(base::temporaryPath(kSiblingFolder)), "making the sibling folder");
        for (const QString& path : secretFiles()) {
            require(base::writeFile(path, contentsOf("a secret")), "writing a secret");
            watch_.watchFile(path);
        }
        for (const QString& folder :
             {QDir::cleanPath(base::homePath("..")), base::homePath(), base::documentsPath(), server_.documentRoot(),
              server_.documentRoot() + "/sub", base::temporaryPath(kSiblingFolder)})
            watch_.watchFolder(folder);

        server_.setFileResourceDelegate(library_);
        server_.setPort(0);
        QString error;
        require(server_.start(error), "starting the server");
        settle();
        require(watch_.takeEvents().isEmpty(), "watching quietly");
    }

    /// Sends the bytes on one connection, and returns all that came back by the time the server had nothing more to
    /// say, or closed the connection. Then closes it and waits for the server to finish.
    QByteArray exchange(QByteArrayView request) {
        const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        requireCall(client >= 0, "opening a socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(server_.port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The fuzzer's timer interrupts calls that wait, so none of these does.
        requireCall(fcntl(client, F_SETFL, O_NONBLOCK) == 0, "making the socket nonblocking");
        if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            requireCall(errno == EINPROGRESS, "connecting");
            pollfd connected{.fd = client, .events = POLLOUT, .revents = 0};
            while (poll(&connected, 1, -1) < 0)
                requireCall(errno == EINTR, "waiting for the connection");
            int error = 0;
            socklen_t length = sizeof error;
            requireCall(getsockopt(client, SOL_SOCKET, SO_ERROR, &error, &length) == 0, "asking how connecting went");
            errno = error;
            requireCall(error == 0, "connecting");
        }

        QByteArray replies;
        qsizetype sent = 0;
        bool open = true;
        // The loop may have to turn a few times before the server's reply reaches the socket.
        constexpr int kQuietTurns = 4;
        for (int quiet = 0; open && quiet < kQuietTurns;) {
            bool moved = false;
            if (sent < request.size()) {
                const ssize_t count = send(client, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
                moved = count > 0;
                sent += std::max<ssize_t>(count, 0);
            }
            base::turnMainLoop();
            std::array<char, 64 * 1024> buffer{};
            ssize_t count = 0;
            while ((count = recv(client, buffer.data(), buffer.size(), 0)) > 0 || (count < 0 && errno == EINTR)) {
                replies.append(buffer.data(), std::max<ssize_t>(count, 0));
                moved = true;
            }
            open = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
            if (base::isBackgroundBusy()) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                moved = true;
            }
            quiet = moved ? 0 : quiet + 1;
        }
        close(client);
        settle();
        return replies;
    }

    /// Fails the run if a request strayed, and puts back what requests may change: the media files and their
    /// records, and the temporary folder.
    void check() {
        if (const QStringList events = watch_.takeEvents(); !events.isEmpty()) {
            std::fprintf(stderr, "A request reached where it must not:\n%s\n", qPrintable(events.join('\n')));
            std::abort();
        }
        static const QStringList kept =
            secretFiles() + QStringList{server_.documentRoot(), readyArchive(), base::temporaryPath(kSiblingFolder)};
        emptyFolder(base::temporaryPath(), kept);
        if (!base::fileExists(readyArchive()))
            require(base::writeFile(readyArchive(), contentsOf("an archive")), "writing the ready archive");
        if (std::exchange(library_->changed, false))
            restoreItems();
    }

private:
    /// Until the server has dropped every connection and no work is left.
    void settle() {
        for (base::turnMainLoop(); base::isBackgroundBusy() || !server_.connections().empty(); base::turnMainLoop())
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }

    static void addItems() {
        for (const Item& item : kItems)
            addItem(item);
    }

    static void addItem(const Item& item) {
        require(base::writeFile(library::mediaPath(item.name), contentsOf(item.name)), "writing a media file");
        RVAPVInfo record;
        record.setType(library::typeOfFileName(item.name).value());
        record.setFileName(item.name);
        record.setDuration(item.duration);
        record.setThumbnailData("thumbnail of " + QByteArray(item.name));
        require(record.saveToDB(), "storing a record");
    }

    /// Writing the database waits for the disk, so what a request added is taken away, and the items are made again
    /// only where one of them changed. Their order is their ids in the lists.
    static void restoreItems() {
        QStringList names;
        QStringList paths;
        for (const Item& item : kItems) {
            names.append(item.name);
            paths.append(library::mediaPath(item.name));
        }
        for (const QString& name : RVAPVInfo::allFileNames()) {
            if (!names.contains(name))
                RVAPVInfo::deleteRecordWithFileName(name);
        }
        emptyFolder(library::mediaPath(), paths);
        for (const QString& folder : {base::libraryPath("PhotoPreview"), base::libraryPath("VideoPreview")})
            emptyFolder(folder);
        const bool whole = std::ranges::all_of(kItems, [](const Item& item) {
            return base::readFile(library::mediaPath(item.name)) == contentsOf(item.name);
        });
        if (whole && RVAPVInfo::allFileNames() == names)
            return;
        for (const QString& name : names)
            RVAPVInfo::deleteRecordWithFileName(name);
        addItems();
    }

    fuzz::FileWatch watch_;
    std::shared_ptr<CheckedLibrary> library_ = std::make_shared<CheckedLibrary>();
    HTTPServer server_;
};

void checkParsers(QByteArrayView input) {
    const qsizetype size = input.size();
    RequestHead head;
    auto progress = RequestHead::Progress::Unfinished;
    while (progress == RequestHead::Progress::Unfinished) {
        const qsizetype end = input.indexOf("\r\n");
        if (end < 0)
            return;
        progress = head.addLine(input.first(end + 2));
        input = input.sliced(end + 2);
    }
    if (progress != RequestHead::Progress::Finished)
        return;

    checkRanges(head);
    checkNames(head);
    constexpr qsizetype kSmallChunks = 61;
    require(transcriptOf(head, input, kReadLimit) == transcriptOf(head, input, 1 + size % kSmallChunks));
}

ServedHome* home = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess();
    static QCoreApplication application(*argc, *argv);
    static ServedHome served;
    home = &served;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    checkParsers(input);
    const QByteArray replies = home->exchange(input);
    // A 505 reply carries the version that the request gave.
    require(replies.isEmpty() || replies.startsWith("HTTP/"));
    home->check();
    return 0;
}
